#pragma once

#include <QImage>

// The sample workspace's pictures, drawn pixel by pixel so that no fonts or display are needed.
namespace sample {

QImage eventGlyph(int n);       // 33 x 33, one shape per event kind
QImage screenThumbnail();       // 137 x 81
QImage tileset();               // 160 x 96: 5 x 3 tiles of 32 x 32, each clearly different
QImage frameStrip();            // 16 frames of 32 x 32 side by side, on magenta, the colour left out
QImage guardStrip();            // the same frames in another colour
QImage coinStrip();             // 16 frames of a gold coin turning, on magenta
QImage backgroundPicture();     // a small composed map for the sample background object

} // namespace sample
