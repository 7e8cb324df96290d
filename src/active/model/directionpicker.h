#pragma once

#include "runtime/direction.h"

#include <QImage>
#include <QPoint>
#include <QSize>

// The direction picker: a square picture with a line from its centre towards the current
// direction; a release on it chooses the direction its offset from the centre points to most.
namespace active {

// (Round(width / 2), Round(height / 2)), ties to even: (68, 68) for 137 x 137.
QPoint pickerCentre(QSize picker);

// Where the line for a direction ends: 20 pixels in from the edge it points to.
QPoint directionEnd(QSize picker, runtime::Direction direction);

// The direction a release at (x, y) chooses: right, left, up or down when the offset from the
// centre is larger along that axis than along the other; `current` on a diagonal (the centre
// included).
runtime::Direction chooseDirection(runtime::Direction current, QSize picker, int x, int y);

// Outlines the whole picture in black, fills it white and draws the centre-to-end line.
void drawPicker(QImage &surface, runtime::Direction direction);

} // namespace active
