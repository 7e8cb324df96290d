#pragma once

#include "background/mapgrid.h"

#include <QImage>
#include <QRect>

#include <functional>

namespace bg {

class State;
struct CellChange;

// A click on field cell (column, row) that can be undone. `area` is the cell's rectangle on the
// map grid's `surface`, clipped to it. Notes the cell's entry and pixels, toggles the cell (see
// toggleCell), has `paint` draw the toggle onto the surface, then records the step in the
// state's cell history. A click that changed neither the entry nor the pixels is no step. When
// `paint` fails the failure goes on to the caller and no step is recorded.
CellToggle toggleCellRecorded(State &s, QImage &surface, const QRect &area, int column, int row,
                              const std::function<void(const CellToggle &)> &paint);

// Puts an undo or redo change into the state's map grid, and its pixels onto `surface` when
// `area` (the cell's rectangle there now, clipped to the surface) is the one they were taken
// from: a grid laid out otherwise (a later window before its slicing) keeps what it shows.
void applyCellChange(State &s, QImage &surface, const QRect &area, const CellChange &change);

} // namespace bg
