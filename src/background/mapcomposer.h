#pragma once

#include "background/cellundo.h"

#include <QObject>

class QImage;

namespace ui {
class DrawGrid;
class PictureBox;
} // namespace ui

namespace bg {

// Width and height of the eraser picture that an emptied map cell shows, stretched.
constexpr int eraserSize = 17;

// Copies fragment `fragment` of `tileset` into cell (column, row) of `grid`. Cells beyond the
// grid's columns or rows exist nowhere and draw nothing.
void paintFragmentCell(ui::DrawGrid *grid, const QImage &tileset, int fragment, int column, int row);

// What the designer does on the map grid control: toggles cells by click and arrow key, strokes
// over cells with the button held, clears the field, and undoes and redoes all of these, in the
// module state and on the grid's surface. The grid's own signals are connected here; the
// editor connects its clear button and undo keys.
class MapComposer : public QObject {
    Q_OBJECT
public:
    // `eraser` is the picture an emptied cell shows; `tileset` the control showing the tileset
    // that fragments are copied from.
    MapComposer(ui::DrawGrid *grid, ui::PictureBox *eraser, const ui::PictureBox *tileset, QObject *parent);

    void clearField();
    void undo();
    void redo();
    // The map repaint of every field cell.
    void repaintMap();

private:
    void toggleCell(int column, int row);
    void enterCell(int column, int row);
    void paintCell(const CellToggle &toggle, int column, int row);
    void applyChange(const std::optional<MapChange> &change);
    // The cell's rectangle on the grid's surface, clipped to it; empty for a cell the grid does
    // not have.
    QRect cellArea(int column, int row) const;
    MapLayout layout() const;

    ui::DrawGrid *m_grid;
    ui::PictureBox *m_eraser;
    const ui::PictureBox *m_tileset;
    // The stroke of the last press on a cell; cells entered with the button held follow it.
    MapStroke m_stroke;
};

} // namespace bg
