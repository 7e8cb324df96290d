#pragma once

#include "level/model/levelstate.h"

namespace level {

class LevelDocument;

// The placed object (1-based) whose picture holds `point` strictly inside on all four sides;
// of overlapping objects the one placed later, which is drawn on top, wins. 0 for none.
int hitPlacement(const QList<Placement> &placements, QPoint point);

// Moves the selected placed object, if any, by the pointer's displacement from `last`, then
// records `pos` as the new last position.
void followPointer(EditorState &s, LevelDocument &level, QPoint &last, QPoint pos);

// A press on the canvas: selects the placed object under `pos` (the selection stays as it was
// when there is none) and returns that object's index, or 0.
int pressAt(EditorState &s, const QList<Placement> &placements, QPoint pos);

// The pending object as a placed object at the last canvas position.
Placement pendingPlacement(const EditorState &s);

// The name of a placed object's file without its folder and ".bvt", as events name it.
QString objectName(const Placement &placement);
// The names of the level's object files, each once, in placement order.
QStringList objectNames(const QList<Placement> &placements);

} // namespace level
