#pragma once

#include <QColor>
#include <QImage>

#include <optional>

// A sprite's transparent colour: the pixels of one colour that are not drawn, so that what lies
// under the sprite shows there.
namespace active {

// The colour a strip leaves transparent: its top-left pixel, as sprites have always marked it;
// none for a strip without pixels.
std::optional<QRgb> stripTransparency(const QImage &strip);

// The picture (Format_RGB32) as drawn over a ground of `ground` without its pixels of `colour`:
// those show the ground.
QImage withoutColour(const QImage &picture, QRgb colour, QRgb ground);

} // namespace active
