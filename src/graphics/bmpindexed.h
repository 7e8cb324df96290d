#pragma once

#include "graphics/bmpformat.h"

#include <QImage>

#include <optional>

namespace gfx::bmp {

// Reads the pixel data of an indexed picture stored uncompressed, as 8-bit runs (8 bits per
// pixel) or as 4-bit runs (4 bits per pixel), and checks it on the way: a palette of at least one
// colour, rows inside the file, runs inside the picture, every index inside the palette and a
// run-length stream that ends with its end mark. With a `picture` it also decodes: the picture
// becomes a Format_Indexed8 image with the file's palette. Returns the reason the data is
// refused, or an empty text.
QString readIndexed(const Reader &in, const Header &h, QImage *picture);

} // namespace gfx::bmp

namespace gfx {

// Decodes a BMP file of 1, 2, 4 or 8 bits per pixel into a Format_Indexed8 image; returns
// nothing for other depths. Throws gfx::Error naming `path` for data it refuses.
std::optional<QImage> decodeIndexedBmp(const QByteArray &file, const QString &path);

} // namespace gfx
