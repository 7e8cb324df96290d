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

} // namespace level
