#pragma once

#include <QIODevice>
#include <QImage>

namespace gfx::bmp {

// Whether the pixel data of `picture`, stored with 24 bits per pixel, fits the 32-bit size
// fields of a BMP file.
bool fitsBmpFile(const QImage &picture);

// The resolution every written file declares: 72 dpi.
constexpr qint32 writtenPixelsPerMetre = 2835;

// Writes `picture` (Format_RGB32, not empty, fitting a BMP file) to `device` as a 24-bit BMP:
// the 14-byte file header, the 40-byte picture header with the written resolution, then the rows
// bottom row first as blue, green, red bytes, each padded with zeros to whole 32-bit words.
// Writes in large blocks; returns false as soon as the device refuses one.
bool writeBmp24(const QImage &picture, QIODevice &device);

} // namespace gfx::bmp
