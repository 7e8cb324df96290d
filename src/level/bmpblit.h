#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

namespace level {

// Draws the picture file at `path` unscaled and opaque onto `surface` (Format_RGB32) with its
// top-left corner at `at`, clipped to the surface, and returns the picture's size.
//
// Uncompressed 24-bit and 32-bit BMP files are read straight into the surface: only the rows
// that land on it are read and only their visible pixels converted, and a picture wholly
// outside the surface costs its header alone. Every other file, and any file the fast path
// finds odd (unusual header, truncated data), goes to the general picture reader, which draws
// it or throws gfx::Error naming the file and the reason.
QSize drawPictureFile(QImage &surface, QPoint at, const QString &path);

} // namespace level
