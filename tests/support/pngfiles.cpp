/*
 * Writes PNG files with QImageWriter and builds or edits raw PNG streams chunk by chunk.
 * appendChunk lays out each chunk as a big-endian length, the four-byte type, the data and a zlib
 * CRC-32 of type plus data. forEachChunk walks that same layout from the end of the 8-byte
 * signature, and chunkData and withoutChunk use it to pick out or drop one chunk type.
 */
#include "pngfiles.h"

#include <QImageWriter>
#include <QtEndian>

#include <zlib.h>

namespace pngfiles {

bool writePng(const QString &path, const QImage &image)
{
    QImageWriter writer(path, "png");
    return writer.write(image);
}

namespace {
void appendChunk(QByteArray &png, const char *type, const QByteArray &data)
{
    char length[4];
    qToBigEndian(quint32(data.size()), length);
    png.append(length, 4);
    const QByteArray body = QByteArray(type, 4) + data;
    png.append(body);
    char crc[4];
    // The CRC starts from 0 and covers the type and data but not the length field, as PNG
    // requires.
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))), crc);
    png.append(crc, 4);
}
} // namespace

namespace {
// Calls `visit(offset, length, type)` for every chunk, the offset being that of its length field.
template <class Visit> void forEachChunk(const QByteArray &png, Visit visit)
{
    qsizetype offset = 8;
    while (offset + 12 <= png.size()) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + offset);
        visit(offset, qsizetype(length), png.mid(offset + 4, 4));
        // Each chunk takes 12 bytes beyond its data; once fewer than 12 remain the walk stops,
        // ignoring any trailing fragment.
        offset += 12 + qsizetype(length);
    }
}
} // namespace

QByteArray chunkData(const QByteArray &png, const char *type)
{
    QByteArray data;
    bool found = false;
    forEachChunk(png, [&](qsizetype offset, qsizetype length, const QByteArray &t) {
        if (!found && t == type) {
            data = png.mid(offset + 8, length);
            found = true;
        }
    });
    return data;
}

QByteArray withoutChunk(const QByteArray &png, const char *type)
{
    QByteArray out = png.left(8);
    forEachChunk(png, [&](qsizetype offset, qsizetype length, const QByteArray &t) {
        if (t != type)
            out += png.mid(offset, length + 12);
    });
    return out;
}

QByteArray pngWithHeader(quint32 width, quint32 height)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 8; // bit depth
    header[9] = 6; // RGBA
    appendChunk(png, "IHDR", header);
    // One scanline of a one-pixel-wide RGBA image: filter byte 0 followed by four channel bytes.
    const QByteArray row(5, '\0');
    QByteArray packed(64, '\0');
    // compress writes the real output size back into packedSize; 64 bytes leave room for the 5
    // input bytes.
    uLongf packedSize = uLongf(packed.size());
    compress(reinterpret_cast<Bytef *>(packed.data()), &packedSize,
             reinterpret_cast<const Bytef *>(row.constData()), uLong(row.size()));
    packed.resize(qsizetype(packedSize));
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", QByteArray());
    return png;
}

} // namespace pngfiles
