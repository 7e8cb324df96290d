#pragma once

#include <QImage>
#include <QString>

namespace gfx {

// Reads a picture file; the format follows the file's extension (BMP, icon, PNG). Metafiles
// cannot be decoded on this platform. Throws gfx::Error naming the file and the reason.
// The result is in the surface format (see whitePicture).
QImage loadPicture(const QString &path);

// Reads a picture file as loadPicture does, when the file most likely holds `written`, a picture
// just saved to it: a large BMP whose pixels, size and resolution all equal those of `written`
// comes back as `written` itself, sharing its memory instead of holding a second copy.
QImage reloadPicture(const QString &path, const QImage &written);

// Reads a file as a BMP picture whatever its extension. A file that is not a sound BMP fails with
// gfx::Error "Bitmap image is not valid", naming the file and the reason.
QImage loadBmp(const QString &path);

// Writes a 24-bit BMP through a temporary file renamed into place, so a failed write leaves
// any earlier file of that name intact. Throws gfx::Error naming the file and the reason.
void saveBmp(const QImage &picture, const QString &path);

// Writes as saveBmp does, through a temporary file renamed into place, but does not wait for
// the data to reach the disk before the rename. For intermediate pictures that are read back at
// once and written anew at every use: a reader still never sees a half-written file, and a
// system crash can lose at most a picture that the next use rewrites.
void saveScratchBmp(const QImage &picture, const QString &path);

// Writes a PNG picture through a temporary file renamed into place, as saveBmp does. Throws
// gfx::Error naming the file and the reason.
void savePng(const QImage &picture, const QString &path);

} // namespace gfx
