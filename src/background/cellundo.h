#pragma once

#include "background/cellhistory.h"
#include "background/mapgrid.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <functional>

namespace bg {

class State;

// Where the map grid's cells lie on its surface now: their size, and the rectangle its field's
// cells and lines take, clipped to the surface.
struct MapLayout {
    QSize cellSize;
    QRect field;
};

// Paints what a toggle or a stroke did to a cell onto the map grid's surface.
using PaintCell = std::function<void(const CellToggle &)>;

// What a recorded toggle did, and the id of the step it recorded (0 for none).
struct RecordedToggle {
    CellToggle toggle;
    CellHistory::StepId step = 0;
};

// A click on field cell (column, row), or an arrow key reaching it, that can be undone. `area`
// is the cell's rectangle on the map grid's `surface`, clipped to it; `cellSize` the grid's cell
// size. Notes the cell's entry and pixels, toggles the cell (see toggleCell), has `paint` draw
// the toggle onto the surface, then records the step in the state's cell history. A click that
// changed neither the entry nor the pixels is no step. When `paint` fails the failure goes on to
// the caller and no step is recorded.
RecordedToggle toggleCellRecorded(State &s, QImage &surface, QSize cellSize, const QRect &area, int column,
                                  int row, const PaintCell &paint);

// A press on a map cell and the cells then entered with the button held: each entered cell gets
// what the press did to the pressed one, and the whole stroke is one step.
class MapStroke {
public:
    // No stroke: entering cells does nothing.
    MapStroke() = default;
    // The stroke of a press that toggled its cell as `pressed` and recorded step `step`.
    MapStroke(const CellToggle &pressed, CellHistory::StepId step);

    // Brings entered cell (column, row) to what the press made of the pressed cell: emptied, or
    // holding the press's fragment. A cell already so is left as it is; a press that changed
    // nothing (no fragment on an empty cell) changes nothing here either. The change joins the
    // press's step while that is the newest one, else it starts a step of its own that the
    // stroke goes on with. Arguments as for toggleCellRecorded.
    void enter(State &s, QImage &surface, QSize cellSize, const QRect &area, int column, int row,
               const PaintCell &paint);

private:
    bool m_active = false;
    CellToggle m_does;
    CellHistory::StepId m_step = 0;
};

// The map clear as one step: empties the field cells [0, columns) x [0, rows) (see clearField),
// has `blank` empty the grid's surface, and records the entries it emptied and the pixels of
// layout.field, read from `surface()` before and after. The history is left alone when nothing
// changed.
void clearFieldRecorded(State &s, const std::function<QImage &()> &surface, const MapLayout &layout, int columns,
                        int rows, const std::function<void()> &blank);

// Puts an undo or redo change into the state's map grid, and its pixels onto `surface` where
// the grid has the cell size they were taken at and its field reaches all of their area: a grid
// laid out otherwise (a later window before its slicing) keeps what it shows.
void applyMapChange(State &s, QImage &surface, const MapLayout &now, const MapChange &change);

} // namespace bg
