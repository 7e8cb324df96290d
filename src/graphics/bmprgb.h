#pragma once

#include <QByteArray>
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

} // namespace gfx
