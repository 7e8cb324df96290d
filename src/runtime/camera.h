#pragma once

#include "runtime/geometry.h"

#include <optional>

// Which part of the level the phone's screen shows.
namespace runtime {

class World;

// Where the followed object is drawn: its top-left corner and its picture's size.
struct Focus {
    Point topLeft;
    Size size;
};

// The top-left corner, in level pixels, of a screen of `screen` pixels that centres `focus` (none
// shows the level's top-left) and stays within a level of `level` pixels. On an axis where the
// screen is larger than the level it shows the level from its start, black beyond.
Point cameraFor(const std::optional<Focus> &focus, Size screen, Size level);

// The camera on the world's first steered object as it is drawn now.
Point cameraFor(const World &world, Size screen);

} // namespace runtime
