#pragma once

#include <QByteArray>
#include <QString>

namespace gfx {

// Checks the structure of a BMP file before it is decoded: header sizes and fields, that the
// pixel data lies inside the file and behind the headers, run-length data that stays inside the
// picture, colour indices inside the palette and sane bit-field masks. Returns an empty text for
// a sound file, else the reason it is refused. Lenient decoders would otherwise show garbage, or
// whatever memory held before, for such files.
QString bmpProblem(const QByteArray &file);

// The same check for what the headers alone decide, from the start of a file (all its headers
// and colour masks) and the whole file's size. Pixel data is not looked at.
QString bmpHeaderProblem(const QByteArray &head, qint64 fileSize);

} // namespace gfx
