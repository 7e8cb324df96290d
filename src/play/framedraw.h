#pragma once

#include <QPoint>

class QImage;

// One frame of the playing level, drawn from the pictures in memory.
namespace play {

class World;

// Draws the part of the level whose top-left corner is `camera` onto `frame` (Format_RGB32, the
// screen's size) as the level canvas draws the level: a black ground, then every object's
// showing picture in placement order, unscaled and opaque, at its drawn position. Nothing shows
// beyond the level's edges.
void drawFrame(QImage &frame, const World &world, QPoint camera);

} // namespace play
