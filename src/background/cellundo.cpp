/*
 * Records map grid edits as undoable steps: a recorder notes entries and surface pixels before an
 * action and reads them again after it, keeping a step only when something differs. A single
 * toggle records a step of its own; a stroke extends the press's step, or starts one when that is
 * no longer the newest; the clear records every non-empty entry and the field's pixels as one
 * step. applyMapChange puts a stored side back into the grid and onto the surface.
 */
#include "background/cellundo.h"

#include "background/fragments.h"
#include "graphics/canvas.h"

#include <algorithm>
#include <utility>

namespace bg {

namespace {

// Collects what one action changes on the map grid as one step: the entries and pixels noted
// before the action are read again after it.
class StepRecorder {
public:
    // The cell size is kept with the step so that applyMapChange can skip pixels taken under
    // another layout.
    explicit StepRecorder(QSize cellSize) { m_step.cellSize = cellSize; }

    void noteEntry(const State &s, int column, int row)
    {
        // `after` is left at 0 here and filled in by finish.
        m_step.entries.push_back({column, row, s.mapGrid[column][row], 0});
    }

    // An empty area (a cell the surface does not reach) keeps no pixels.
    void notePixels(const QImage &surface, const QRect &area)
    {
        if (!area.isEmpty())
            m_step.pixels.push_back({area, surface.copy(area), QImage()});
    }

    // The step, or an empty one when the action changed neither an entry nor a pixel.
    MapStep finish(const State &s, const QImage &surface)
    {
        bool changed = false;
        for (EntryChange &e : m_step.entries) {
            // An entry noted twice keeps both notes; each is compared on its own.
            e.after = s.mapGrid[e.column][e.row];
            changed = changed || e.after != e.before;
        }
        for (PixelChange &p : m_step.pixels) {
            p.after = surface.copy(p.area);
            changed = changed || p.after != p.before;
        }
        // An empty step tells callers to record nothing.
        return changed ? std::move(m_step) : MapStep();
    }

private:
    MapStep m_step;
};

// Changes one cell with `change` and paints it, as a step.
MapStep recordCell(State &s, QImage &surface, QSize cellSize, const QRect &area, int column, int row,
                   const std::function<void()> &change)
{
    StepRecorder recorder(cellSize);
    recorder.noteEntry(s, column, row);
    recorder.notePixels(surface, area);
    // The notes are taken before `change` runs, so the before side holds what the cell showed
    // before the click.
    change();
    return recorder.finish(s, surface);
}

} // namespace

RecordedToggle toggleCellRecorded(State &s, QImage &surface, QSize cellSize, const QRect &area, int column,
                                  int row, const PaintCell &paint)
{
    RecordedToggle done;
    MapStep step = recordCell(s, surface, cellSize, area, column, row, [&] {
        done.toggle = toggleCell(s, column, row);
        paint(done.toggle);
    });
    // A click that changed nothing leaves done.step at 0, so a stroke built from it has no step to
    // extend and starts its own at its first change.
    if (!step.isEmpty())
        done.step = s.cellHistory.record(std::move(step));
    return done;
}

// Inactive when the press neither erased nor placed a fragment, i.e. it had no fragment to put on
// an empty cell.
MapStroke::MapStroke(const CellToggle &pressed, CellHistory::StepId step)
    : m_active(pressed.erase || pressed.fragment != 0), m_does(pressed), m_step(step)
{
}

void MapStroke::enter(State &s, QImage &surface, QSize cellSize, const QRect &area, int column, int row,
                      const PaintCell &paint)
{
    const int wanted = m_does.erase ? 0 : m_does.fragment;
    // The check happens before recording, so cells already as wanted cost no step.
    if (!m_active || s.mapGrid[column][row] == wanted)
        return;
    MapStep step = recordCell(s, surface, cellSize, area, column, row, [&] {
        s.mapGrid[column][row] = wanted;
        paint(m_does);
    });
    // When extend fails (the press's step was undone or followed by another), the change becomes a
    // new step and m_step moves to it, so later cells of the stroke join that one.
    if (step.isEmpty() || s.cellHistory.extend(m_step, step))
        return;
    m_step = s.cellHistory.record(std::move(step));
}

void clearFieldRecorded(State &s, const std::function<QImage &()> &surface, const MapLayout &layout, int columns,
                        int rows, const std::function<void()> &blank)
{
    StepRecorder recorder(layout.cellSize);
    // Only non-empty entries are noted: empty ones cannot change under a clear.
    for (int c = 0; c < std::clamp(columns, 0, tableSize); ++c)
        for (int r = 0; r < std::clamp(rows, 0, tableSize); ++r)
            if (s.mapGrid[c][r] != 0)
                recorder.noteEntry(s, c, r);
    // The whole field's pixels are taken before the clear; surface() is called again after blank,
    // so the after side comes from the surface that call then returns.
    recorder.notePixels(surface(), layout.field);
    clearField(s, columns, rows);
    blank();
    MapStep step = recorder.finish(s, surface());
    if (!step.isEmpty())
        s.cellHistory.record(std::move(step));
}

void applyMapChange(State &s, QImage &surface, const MapLayout &now, const MapChange &change)
{
    // Entries are always restored, even when the pixels are skipped, so the grid's data follows
    // the history whatever the layout.
    for (const MapChange::Entry &e : change.entries)
        s.mapGrid[e.column][e.row] = e.value;
    if (change.cellSize != now.cellSize)
        return;
    gfx::Canvas canvas(surface);
    for (const MapChange::Pixels &p : change.pixels)
        if (!p.area.isEmpty() && now.field.contains(p.area))
            canvas.Draw(p.area.left(), p.area.top(), p.image);
}

} // namespace bg
