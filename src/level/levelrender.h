#pragma once

#include "level/levelstate.h"

#include <QImage>

namespace level {

// The full redraw of the level canvas: a black ground, then every placed object in placement
// order, each read from its picture file now (nothing is kept between redraws, so a replaced
// file shows at once) and its size recorded. The first picture that cannot be drawn stops the
// redraw with its gfx::Error; the objects before it stay drawn and sized.
void redrawLevel(QImage &surface, QList<Placement> &placements);

} // namespace level
