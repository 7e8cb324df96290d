#pragma once

#include "runtime/image.h"

#include <QImage>

// Pictures passed between Qt and the game core.
namespace play {

// The picture's pixels as the core holds them, alpha included; none for a null picture.
runtime::Image coreImage(const QImage &picture);

// A copy of the core's picture as Format_RGBA8888, which holds the same bytes; a null picture
// when there is no memory for it.
QImage qtImage(const runtime::Image &image);

// Turns pixels drawn as Format_RGB32 (blue, green, red, alpha in memory) into the core's order,
// in place.
void rgb32ToCore(runtime::Image &image);

} // namespace play
