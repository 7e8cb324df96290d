#pragma once

#include <QImage>
#include <QString>

namespace tk {

// Reads a picture file; the format follows the file's extension (BMP, icon, PNG). Metafiles
// cannot be decoded on this platform. Throws tk::Error naming the file and the reason.
// The result is in the surface format (see whitePicture).
QImage loadPicture(const QString &path);

// Writes a 24-bit BMP through a temporary file renamed into place, so a failed write leaves
// any earlier file of that name intact. Throws tk::Error naming the file and the reason.
void saveBmp(const QImage &picture, const QString &path);

} // namespace tk
