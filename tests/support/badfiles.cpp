/*
 * Produces the raw bytes of unusual input files in memory: a picture as 24-bit BMP or PNG through
 * a QBuffer, a short BMP with enlarged size fields, UTF-16LE text after a byte-order mark, and a
 * ramp of byte values.
 */
#include "badfiles.h"

#include "graphics/bmpwrite.h"

#include <QBuffer>
#include <QtEndian>

namespace badfiles {

QByteArray bmpBytes(const QImage &picture)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    gfx::bmp::writeBmp24(picture.convertToFormat(QImage::Format_RGB32), buffer);
    return buffer.data();
}

QByteArray pngBytes(const QImage &picture)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return buffer.data();
}

QByteArray hugeDeclaredBmp()
{
    // left(100) cuts a longer encoding and resize pads a shorter one with 0x7f, so exactly 100
    // bytes result.
    QByteArray bytes = bmpBytes(QImage(4, 4, QImage::Format_RGB32)).left(100);
    bytes.resize(100, '\x7f');
    // Offsets 18 and 22 are the BMP info header's width and height fields.
    qToLittleEndian<qint32>(100000, bytes.data() + 18);
    qToLittleEndian<qint32>(100000, bytes.data() + 22);
    return bytes;
}

QByteArray utf16WithBom(const QString &text)
{
    QByteArray bytes("\xff\xfe", 2);
    for (QChar c : text) {
        bytes += char(c.unicode() & 0xff);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}

QByteArray binary(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i & 0xff);
    return bytes;
}

} // namespace badfiles
