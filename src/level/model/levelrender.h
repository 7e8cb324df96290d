#pragma once

#include "level/model/levelstate.h"

#include <QImage>

#include <memory>
#include <vector>

namespace level {

class OpenedPicture;
// Placement j's picture at index j, opened and checked. Placements that show the same file share
// one picture (see SharedPictures).
using OpenedPictures = std::vector<std::shared_ptr<OpenedPicture>>;

// The full redraw of the level canvas: a black ground, then every placed object in placement
// order, later objects covering earlier ones. Every object's picture file is opened and checked
// now, in placement order (nothing is kept between redraws, so a replaced file shows at once),
// and its size recorded; objects that show the same file share one opening of it, and one
// decoding where the file must be decoded whole. The first picture that cannot be drawn stops
// the redraw with its gfx::Error; the objects before it stay drawn and sized, the later ones
// are neither.
//
// The objects are drawn from the top one down, and only the parts of each file that no later
// object covers are read and converted, so the cost of a redraw is bounded by the canvas and
// the number of objects, not by the area they cover.
void redrawLevel(QImage &surface, QList<Placement> &placements);

// The same redraw from pictures opened beforehand, one for each placement (a level just read
// from its file has opened and checked them all); they are drawn from as they are, never copied.
void redrawLevel(QImage &surface, QList<Placement> &placements, const OpenedPictures &opened);

} // namespace level
