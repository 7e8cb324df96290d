#pragma once

#include "level/levelstate.h"

namespace level {

// The placed object (1-based) whose picture holds `point` strictly inside on all four sides;
// of overlapping objects the one placed later, which is drawn on top, wins. 0 for none.
int hitPlacement(const QList<Placement> &placements, QPoint point);

// Moves the selected placed object, if any, by the pointer's displacement from `last`, then
// records `pos` as the new last position.
void followPointer(LevelState &s, QPoint &last, QPoint pos);

// A press on the canvas: selects the placed object under `pos` (the selection stays as it was
// when there is none) and returns that object's index, or 0.
int pressAt(LevelState &s, QPoint pos);

// Appends the pending object to the placement list at the last canvas position. A full list
// refuses it with gfx::Error and stores nothing; the pending object is left as it is either way.
void placePending(LevelState &s);

// The level changes that undo and redo replay. Each leaves nothing selected, since an index
// selected before may no longer name the same object.
void appendPlacement(LevelState &s, const Placement &p);
void removeLastPlacement(LevelState &s);
void movePlacement(LevelState &s, int index, QPoint topLeft); // index is 1-based
// Removes placed object `index` (1-based) or puts `p` back at that index; the objects after it
// shift by one. An index outside the list changes nothing.
void removePlacement(LevelState &s, int index);
void insertPlacement(LevelState &s, int index, const Placement &p);
// Gives placed object `index` (1-based) its movement; an index outside the list changes nothing.
void setMovement(LevelState &s, int index, const Movement &movement);
void replaceLevel(LevelState &s, const QList<Placement> &placements, const LevelFileName &file);

} // namespace level
