#pragma once

#include "background/cellundo.h"

#include <QImage>
#include <QRect>
#include <QStringList>

namespace bg {
class State;
}

// `picture` with `area` filled in `colour`.
QImage withArea(QImage picture, const QRect &area, QRgb colour);

// A map grid of 6 x 3 cells of 10 x 10 on a 70 x 40 surface, without a window, painted by a
// fake paint that fills a cell with a colour of what a toggle puts there: white when it empties
// the cell, a red of its own for each fragment. Cells are written as rows of text, a digit per
// cell and "." for an empty one.
struct FakeMap {
    static constexpr int columns = 6, rows = 3;
    const QSize cellSize{10, 10};
    QImage surface;

    FakeMap();
    static QRgb shownFor(int fragment);
    // The cells holding a fragment.
    static int occupied(const QStringList &cells);
    // The state's cells.
    static QStringList cells(const bg::State &s);

    QRect area(int column, int row) const { return QRect(11 * column, 11 * row, 10, 10); }
    bg::MapLayout layout() const { return {cellSize, QRect(0, 0, 66, 33)}; }
    bg::PaintCell painter(int column, int row);
    // Puts the cells into the state and onto the surface.
    void fill(bg::State &s, const QStringList &cells);
    // What the surface shows for the cells.
    QImage showing(const QStringList &cells) const;
};
