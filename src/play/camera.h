#pragma once

#include <QPoint>
#include <QSize>

#include <optional>

// Which part of the level the phone's screen shows.
namespace play {

class World;

// Where an object is drawn: its top-left corner and its picture's size.
struct Focus {
    QPoint topLeft;
    QSize size;
};

// The top-left corner, in level pixels, of a screen of `screen` pixels that centres `focus` (none
// shows the level's top-left) and stays within a level of `level` pixels. On an axis where the
// screen is larger than the level it shows the level from its start, black beyond.
QPoint cameraFor(const std::optional<Focus> &focus, QSize screen, QSize level);

// The camera on the world's first steered object as it is drawn now.
QPoint cameraFor(const World &world, QSize screen);

} // namespace play
