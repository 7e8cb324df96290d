#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace pngfiles {

// Writes `image` as a PNG file (with its alpha channel when it has one).
bool writePng(const QString &path, const QImage &image);

// A well-formed PNG stream whose header declares width x height 8-bit RGBA pixels, followed by
// one tiny image data chunk: enough for a decoder to read the header, far too little to decode.
QByteArray pngWithHeader(quint32 width, quint32 height);

// The data of the first chunk of `type` in a PNG stream (null when there is none), and the
// stream without any chunk of that type.
QByteArray chunkData(const QByteArray &png, const char *type);
QByteArray withoutChunk(const QByteArray &png, const char *type);

} // namespace pngfiles
