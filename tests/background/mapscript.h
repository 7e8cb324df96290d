#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class BackgroundEditor;
namespace ui {
class DrawGrid;
}

// What the map shows and holds: the entries of the map grid that are not 0, as "column,row=n",
// and the grid's surface.
struct MapPicture {
    QStringList entries;
    QImage surface;
};

// Drives a background editor's composition page with keys and the mouse, from a script.
class MapScript {
public:
    explicit MapScript(BackgroundEditor *editor) : m_editor(editor) {}

    // Runs space-separated actions: "c,r" clicks map cell (c, r), "dc,r" double-clicks it,
    // "sc,r-c,r-..." presses the first cell, moves to the middle of each next one with the
    // button held (one move event each) and releases there, "fN" chooses fragment N from the
    // composing palette (f0: a palette cell without a fragment), "x" presses "очистить", ">"
    // presses the right arrow on the map, "u" presses Ctrl+Z, "r" Ctrl+Shift+Z and "y" Ctrl+Y.
    void run(const QString &actions);

    MapPicture picture() const;
    ui::DrawGrid *map() const;

private:
    void press(int key, Qt::KeyboardModifiers modifiers);
    QPoint middleOf(const QString &cell) const;
    void stroke(const QStringList &cells);

    BackgroundEditor *m_editor;
};
