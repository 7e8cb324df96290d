#include "graphics/bmpindexed.h"

#include "graphics/error.h"

#include <QCoreApplication>

namespace gfx::bmp {

namespace {

QString badIndex()
{
    return QCoreApplication::translate("BmpCheck", "colour index beyond the palette");
}

QString runsOutside()
{
    return QCoreApplication::translate("BmpCheck", "compressed pixel data runs outside the picture");
}

QString cutShort()
{
    return QCoreApplication::translate("BmpCheck", "compressed pixel data is cut short");
}

// Where decoded indices go: picture rows are stored bottom row first unless the height is
// negative. Without a picture the data is only checked.
class IndexSink {
public:
    IndexSink(const Header &h, QImage *picture) : m_header(h), m_picture(picture) {}
    uchar *row(qint64 y) const
    {
        if (!m_picture)
            return nullptr;
        return m_picture->scanLine(int(m_header.topDown ? y : m_header.height - 1 - y));
    }

private:
    const Header &m_header;
    QImage *m_picture;
};

QString readRows(const Reader &in, const Header &h, qint64 colors, const IndexSink &sink)
{
    const qint64 stride = rowStride(h);
    if (!rowsInside(in, h, stride))
        return QCoreApplication::translate("BmpCheck", "the pixel data lies outside the file");
    const int bits = h.bitCount;
    const int perByte = 8 / bits;
    const quint8 mask = quint8((1u << bits) - 1);
    for (qint64 y = 0; y < h.height; ++y) {
        const qint64 row = h.dataOffset + y * stride;
        uchar *out = sink.row(y);
        for (qint64 x = 0; x < h.width; ++x) {
            // The leftmost pixel of a byte is in its highest bits.
            const int shift = 8 - bits * int(x % perByte + 1);
            const quint8 index = (in.u8(row + x / perByte) >> shift) & mask;
            if (index >= colors)
                return badIndex();
            if (out)
                out[x] = index;
        }
    }
    return QString();
}

// Walks the run-length stream. Each run and each move must stay within its row and the picture;
// pixels the stream never reaches keep what the picture holds.
QString readRunLength(const Reader &in, const Header &h, qint64 colors, const IndexSink &sink)
{
    const bool four = h.compression == rle4Compression;
    // In 4-bit data a byte holds two pixels, the left one in the high nibble.
    const auto pixelOf = [four](quint8 byte, qint64 i) -> quint8 {
        return four ? (i % 2 == 0 ? byte >> 4 : byte & 0x0f) : byte;
    };
    qint64 x = 0, y = 0;
    qint64 at = h.dataOffset;
    while (in.has(at, 2)) {
        const quint8 count = in.u8(at), value = in.u8(at + 1);
        at += 2;
        if (count > 0) { // `count` pixels repeating the one or two indices in `value`
            if (y >= h.height || x + count > h.width)
                return runsOutside();
            uchar *out = sink.row(y);
            for (qint64 i = 0; i < count; ++i) {
                const quint8 index = pixelOf(value, i);
                if (index >= colors)
                    return badIndex();
                if (out)
                    out[x + i] = index;
            }
            x += count;
            continue;
        }
        switch (value) {
        case 0: // end of line
            x = 0;
            ++y;
            break;
        case 1: // end of picture
            return QString();
        case 2: // move right and up by the next two bytes
            if (!in.has(at, 2))
                return cutShort();
            x += in.u8(at);
            y += in.u8(at + 1);
            at += 2;
            if (x > h.width || y > h.height)
                return runsOutside();
            break;
        default: { // `value` literal pixels, padded to a 16-bit boundary
            const qint64 bytes = four ? (value + 1) / 2 : value;
            if (!in.has(at, bytes))
                return cutShort();
            if (y >= h.height || x + value > h.width)
                return runsOutside();
            uchar *out = sink.row(y);
            for (qint64 i = 0; i < value; ++i) {
                const quint8 index = pixelOf(in.u8(at + (four ? i / 2 : i)), i);
                if (index >= colors)
                    return badIndex();
                if (out)
                    out[x + i] = index;
            }
            x += value;
            at += bytes + (bytes & 1);
        }
        }
    }
    return cutShort();
}

} // namespace

QString readIndexed(const Reader &in, const Header &h, QImage *picture)
{
    if (h.width <= 0 || h.height <= 0)
        return QCoreApplication::translate("BmpCheck", "invalid picture size %1 x %2")
            .arg(h.width)
            .arg(h.height);
    const bool runLength = (h.compression == rle8Compression && h.bitCount == 8)
                           || (h.compression == rle4Compression && h.bitCount == 4);
    if (h.compression != rgbCompression && !runLength)
        return QCoreApplication::translate("BmpCheck", "unsupported compression %1 for %2-bit pictures")
            .arg(h.compression)
            .arg(h.bitCount);
    const qint64 colors = paletteSize(in, h);
    if (colors == 0)
        return QCoreApplication::translate("BmpCheck", "the picture has no palette");
    if (picture) {
        if (!fitsAllocationLimit(h))
            return QCoreApplication::translate("BmpCheck", "the picture is too large to decode");
        *picture = QImage(int(h.width), int(h.height), QImage::Format_Indexed8);
        if (picture->isNull())
            return QCoreApplication::translate("BmpCheck", "not enough memory for the picture");
        QList<QRgb> table;
        for (qint64 i = 0; i < colors; ++i) {
            const qint64 at = paletteOffset(h) + i * h.paletteEntrySize; // blue, green, red
            table.append(qRgb(in.u8(at + 2), in.u8(at + 1), in.u8(at)));
        }
        picture->setColorTable(table);
        // Pixels the run-length data skips (moves, rows or the picture ended early) have no
        // colour of their own in the file. They show palette colour 0, a colour the file itself
        // defines, so that every reading of a file gives the same picture.
        picture->fill(0);
    }
    const IndexSink sink(h, picture);
    return runLength ? readRunLength(in, h, colors, sink) : readRows(in, h, colors, sink);
}

} // namespace gfx::bmp

namespace gfx {

std::optional<QImage> decodeIndexedBmp(const QByteArray &file, const QString &path)
{
    const bmp::Reader in(file);
    bmp::Header h;
    QString problem = bmp::readHeader(in, h);
    if (problem.isEmpty() && !bmp::isIndexed(h))
        return std::nullopt;
    QImage picture;
    if (problem.isEmpty())
        problem = bmp::readIndexed(in, h, &picture);
    if (!problem.isEmpty())
        throw Error(
            QCoreApplication::translate("Pictures", "Cannot decode picture \"%1\": %2").arg(path, problem));
    return picture;
}

} // namespace gfx
