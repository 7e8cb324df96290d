#include "runtime/camera.h"

#include "runtime/world.h"

#include <algorithm>
#include <cstdint>

namespace runtime {

namespace {

// In 64 bits, as an object that has not moved yet may lie anywhere in the 32-bit range.
int cameraOnAxis(std::int64_t focusStart, std::int64_t focusLength, int screen, int level)
{
    if (screen >= level)
        return 0;
    return int(std::clamp<std::int64_t>(focusStart + focusLength / 2 - screen / 2, 0, level - screen));
}

} // namespace

Point cameraFor(const std::optional<Focus> &focus, Size screen, Size level)
{
    if (!focus)
        return {0, 0};
    return {cameraOnAxis(focus->topLeft.x, focus->size.width, screen.width, level.width),
            cameraOnAxis(focus->topLeft.y, focus->size.height, screen.height, level.height)};
}

Point cameraFor(const World &world, Size screen)
{
    std::optional<Focus> focus;
    if (world.focus() >= 0) {
        const Actor &actor = world.actors()[std::size_t(world.focus())];
        focus = Focus{actor.drawnAt(), actor.size()};
    }
    return cameraFor(focus, screen, world.size());
}

} // namespace runtime
