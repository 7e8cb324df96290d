#pragma once

#include <QByteArray>
#include <QString>

namespace tk {

// Checks the structure of a BMP file before it is decoded: header sizes and fields, that the
// pixel data lies inside the file and behind the headers, run-length data that stays inside the
// picture, colour indices inside the palette and sane bit-field masks. Returns an empty text for
// a sound file, else the reason it is refused. Lenient decoders would otherwise show garbage, or
// whatever memory held before, for such files.
QString bmpProblem(const QByteArray &file);

} // namespace tk
