/*
 * Connects the map grid control to the recorded cell operations. A press toggles a cell and starts
 * a stroke, cells entered with the button held continue it, and clearing, undo and redo go through
 * the cell history in the module state. Each operation hands the module state, the grid's surface
 * and the cell layout to the recorded functions, paints through paintCell or applyMapChange, and
 * asks the control to update.
 */
#include "background/mapcomposer.h"

#include "background/fragments.h"
#include "graphics/canvas.h"
#include "widgets/drawgrid.h"
#include "widgets/guarded.h"
#include "widgets/picturebox.h"

namespace bg {

void paintFragmentCell(ui::DrawGrid *grid, const QImage &tileset, int fragment, int column, int row)
{
    // The check is against the control's counts, not the table, so map grid entries past the
    // control's current size are kept but not drawn.
    if (column >= grid->colCount() || row >= grid->rowCount())
        return;
    fragmentCopy(state(), fragment, tileset, grid->surface(), grid->cellRect(column, row));
    grid->update();
}

MapComposer::MapComposer(ui::DrawGrid *grid, ui::PictureBox *eraser, const ui::PictureBox *tileset, QObject *parent)
    : QObject(parent), m_grid(grid), m_eraser(eraser), m_tileset(tileset)
{
    ui::connectGuarded(m_grid, &ui::DrawGrid::selectCell, this, &MapComposer::toggleCell);
    ui::connectGuarded(m_grid, &ui::DrawGrid::dragCell, this, &MapComposer::enterCell);
}

QRect MapComposer::cellArea(int column, int row) const
{
    if (column >= m_grid->colCount() || row >= m_grid->rowCount())
        return {};
    // A cell partly past the surface's edge yields only its visible part; a cell wholly past it
    // yields an empty rectangle.
    return m_grid->cellRect(column, row).intersected(m_grid->surface().rect());
}

MapLayout MapComposer::layout() const
{
    const QSize cellSize(m_grid->defaultColWidth(), m_grid->defaultRowHeight());
    // Each cell takes its size plus one pixel: 9 columns of 32 px span 9 x 33 = 297 px, then
    // clipped to the surface.
    const QRect field(0, 0, m_grid->colCount() * (cellSize.width() + 1), m_grid->rowCount() * (cellSize.height() + 1));
    return {cellSize, field.intersected(m_grid->surface().rect())};
}

// A press (or an arrow key) starts the stroke that cells entered with the button held follow; a
// toggle that fails starts none.
void MapComposer::toggleCell(int column, int row)
{
    m_stroke = MapStroke();
    const RecordedToggle done =
        toggleCellRecorded(state(), m_grid->surface(), layout().cellSize, cellArea(column, row), column, row,
                           [&](const CellToggle &toggle) { paintCell(toggle, column, row); });
    m_stroke = MapStroke(done.toggle, done.step);
}

void MapComposer::enterCell(int column, int row)
{
    m_stroke.enter(state(), m_grid->surface(), layout().cellSize, cellArea(column, row), column, row,
                   [&](const CellToggle &toggle) { paintCell(toggle, column, row); });
}

void MapComposer::paintCell(const CellToggle &toggle, int column, int row)
{
    if (toggle.erase) {
        gfx::Canvas canvas(m_grid->surface());
        // The whole eraserSize x eraserSize eraser picture is stretched over the cell, whatever
        // the fragment size.
        canvas.StretchDraw(m_grid->cellRect(column, row), m_eraser->surface(),
                           gfx::makeRect(0, 0, eraserSize, eraserSize));
        m_grid->update();
    } else {
        paintFragmentCell(m_grid, m_tileset->picture(), toggle.fragment, column, row);
    }
}

void MapComposer::clearField()
{
    // The earlier stroke is dropped, so cells entered after a clear are not added to a stroke
    // begun before it.
    m_stroke = MapStroke();
    // The surface is handed over as a callback and the grid's own clear as another, leaving
    // clearFieldRecorded to decide when each is used.
    clearFieldRecorded(state(), [this]() -> QImage & { return m_grid->surface(); }, layout(), m_grid->colCount(),
                       m_grid->rowCount(), [this] { m_grid->clearSurface(); });
    m_grid->update();
}

void MapComposer::undo()
{
    applyChange(state().cellHistory.undo());
}

void MapComposer::redo()
{
    applyChange(state().cellHistory.redo());
}

void MapComposer::applyChange(const std::optional<MapChange> &change)
{
    // An empty optional means the history had no step in that direction, and nothing is painted or
    // updated.
    if (!change)
        return;
    applyMapChange(state(), m_grid->surface(), layout(), *change);
    m_grid->update();
}

void MapComposer::repaintMap()
{
    // Numbers come from the map grid, and the picture is read from the tileset control at each
    // cell, so a changed tileset shows on the next repaint.
    repaintField(state(), m_grid->colCount(), m_grid->rowCount(), [this](int c, int r, int n) {
        paintFragmentCell(m_grid, m_tileset->picture(), n, c, r);
    });
}

} // namespace bg
