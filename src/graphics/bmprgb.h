#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>

#include <optional>

namespace gfx {

// Decodes the common uncompressed true-colour BMP files straight into a Format_RGB32 picture:
// 24 bits per pixel with a 40-byte or a long (108 or 124-byte) header, and 32 bits per pixel with
// a 40-byte header, either plain or with the standard red, green and blue bit fields (the fourth
// byte of each pixel is unused). Returns nothing for any other file, and for pictures beyond the
// general reader's size limits, which are left to that reader. `file` must have passed
// bmpProblem.
std::optional<QImage> decodeRgbBmp(const QByteArray &file);

// The same decode for a file read from `device` (a file of `fileSize` bytes, open for reading),
// whose start `head` (all its headers) has passed bmpHeaderProblem: the pixel rows are read a
// block at a time straight into the picture, with no copy of the whole file in memory. Returns
// nothing for the files decodeRgbBmp leaves alone, and for a file that ends before its rows do
// (it changed since its size was taken), so that the caller reads it the general way.
// When the file holds exactly the pixels, size and resolution of `likely` (a picture just
// written to it), the result is `likely` itself, sharing its memory, instead of a second copy.
std::optional<QImage> readRgbBmp(QIODevice &device, const QByteArray &head, qint64 fileSize,
                                 const QImage &likely = QImage());

} // namespace gfx
