#pragma once

#include <QRgb>
#include <QtGlobal>

// Row conversions between the pixel layouts of BMP files and 32-bit pictures (0xffRRGGBB words).
// Each reads and writes exactly the pixels it is given, never a byte beyond them.
namespace gfx::bmp {

// `count` pixels stored as blue, green, red bytes become opaque 32-bit pixels.
void bgr24ToRgb32(const uchar *src, QRgb *dst, qsizetype count);

// `count` pixels stored as blue, green, red and an unused fourth byte become opaque 32-bit
// pixels: the fourth byte is ignored.
void bgrx32ToRgb32(const uchar *src, QRgb *dst, qsizetype count);

// `count` 32-bit pixels are stored as blue, green, red bytes; their alpha is dropped.
void rgb32ToBgr24(const QRgb *src, uchar *dst, qsizetype count);

} // namespace gfx::bmp
