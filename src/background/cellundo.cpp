#include "background/cellundo.h"

#include "background/cellhistory.h"
#include "background/fragments.h"
#include "graphics/canvas.h"

#include <utility>

namespace bg {

namespace {

// The pixels of `area`; none for an empty area, which QImage::copy would take for the whole
// surface.
QImage pixelsOf(const QImage &surface, const QRect &area)
{
    return area.isEmpty() ? QImage() : surface.copy(area);
}

} // namespace

CellToggle toggleCellRecorded(State &s, QImage &surface, const QRect &area, int column, int row,
                              const std::function<void(const CellToggle &)> &paint)
{
    CellStep step;
    step.column = column;
    step.row = row;
    step.area = area;
    step.entryBefore = s.mapGrid[column][row];
    step.pixelsBefore = pixelsOf(surface, area);

    const CellToggle toggle = toggleCell(s, column, row);
    paint(toggle);

    step.entryAfter = s.mapGrid[column][row];
    step.pixelsAfter = pixelsOf(surface, area);
    if (step.entryAfter != step.entryBefore || step.pixelsAfter != step.pixelsBefore)
        s.cellHistory.record(std::move(step));
    return toggle;
}

void applyCellChange(State &s, QImage &surface, const QRect &area, const CellChange &change)
{
    s.mapGrid[change.column][change.row] = change.entry;
    if (area.isEmpty() || area != change.area)
        return;
    gfx::Canvas(surface).Draw(area.left(), area.top(), change.pixels);
}

} // namespace bg
