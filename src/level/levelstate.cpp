/*
 * Keeps one process-wide level state; resetState replaces it whole, while clearLevel empties a
 * given state's level.
 */
#include "level/levelstate.h"

namespace level {

namespace {
LevelState theState;
}

LevelState &state()
{
    return theState;
}

void resetState()
{
    theState = LevelState();
}

void clearLevel(LevelState &s)
{
    s.placements.clear();
    s.selected = 0;
    s.pending = PendingObject();
    s.file = LevelFileName();
}

} // namespace level
