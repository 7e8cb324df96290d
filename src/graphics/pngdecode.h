#pragma once

#include <QImage>
#include <QString>

namespace gfx {

// Largest PNG accepted as a tileset: at most this many pixels on a side, and at most this many
// bytes in the largest buffer of the decode (4 bytes a pixel, 8 for 16-bit samples). Checked
// from the header, before any allocation.
constexpr int maxPngSide = 16384;
constexpr qint64 maxPngBytes = qint64(256) * 1024 * 1024;

// Decodes a PNG file into an opaque bitmap of the same size in the surface format: transparent
// and partly transparent pixels are composited over white, colours come out as sRGB.
// Throws gfx::Error naming the file and the reason (the decoder's own message for a file it
// cannot decode).
QImage decodePng(const QString &path);

} // namespace gfx
