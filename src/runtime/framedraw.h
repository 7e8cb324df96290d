#pragma once

#include "runtime/geometry.h"
#include "runtime/image.h"

// One frame of the playing level, drawn from the pictures in memory.
namespace runtime {

class World;

// Draws the part of the level whose top-left corner is `camera` onto `frame` (the screen's size)
// as the level canvas draws the level: a black ground, then every object's showing picture in
// drawing order, unscaled, at its drawn position, without the pixels of its transparent colour
// when it has one. Nothing shows beyond the level's edges.
void drawFrame(Image &frame, const World &world, Point camera);

} // namespace runtime
