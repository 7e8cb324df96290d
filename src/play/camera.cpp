#include "play/camera.h"

#include "play/world.h"

#include <algorithm>

namespace play {

namespace {

// In 64 bits, as an object that has not moved yet may lie anywhere in the 32-bit range.
int cameraOnAxis(qint64 focusStart, qint64 focusLength, int screen, int level)
{
    if (screen >= level)
        return 0;
    return int(std::clamp<qint64>(focusStart + focusLength / 2 - screen / 2, 0, level - screen));
}

} // namespace

QPoint cameraFor(const std::optional<Focus> &focus, QSize screen, QSize level)
{
    if (!focus)
        return QPoint(0, 0);
    return QPoint(cameraOnAxis(focus->topLeft.x(), focus->size.width(), screen.width(), level.width()),
                  cameraOnAxis(focus->topLeft.y(), focus->size.height(), screen.height(), level.height()));
}

QPoint cameraFor(const World &world, QSize screen)
{
    std::optional<Focus> focus;
    if (world.focus() >= 0) {
        const Actor &actor = world.actors()[world.focus()];
        focus = Focus{actor.drawnAt(), actor.picture.size()};
    }
    return cameraFor(focus, screen, levelSize());
}

} // namespace play
