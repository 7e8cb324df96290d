/*
 * Parses BMP headers into a Header and derives layouts from it. readHeader reads the 14-byte file
 * header and one of the known picture headers; fields that the 12-byte header lacks keep their
 * defaults. The other functions take that Header to compute the row stride, the palette position
 * and size, and whether rows fit the file and the allocation limit. For plain 24 and 32-bit files
 * they give the PixelLayout that lets decoders copy rows straight from the file.
 */
#include "graphics/bmpformat.h"

#include <QCoreApplication>
#include <QImageReader>

#include <limits>

namespace gfx::bmp {

QString readHeader(const Reader &in, Header &h)
{
    // The file header and the 4-byte header size must both be present before either is read.
    if (!in.has(0, fileHeaderSize + 4) || in.u8(0) != 'B' || in.u8(1) != 'M')
        return QCoreApplication::translate("BmpCheck", "not a BMP file");
    // The declared size may be smaller than the real file, but not larger.
    if (in.u32(2) > in.size())
        return QCoreApplication::translate("BmpCheck", "the file is shorter than its header says");
    h.dataOffset = in.u32(10);
    h.headerSize = in.u32(fileHeaderSize);
    const qint64 at = fileHeaderSize + 4;
    // The 12-byte header stores unsigned 16-bit sizes, so the picture is never top-down and the
    // compression keeps its default of none.
    if (h.headerSize == 12) {
        if (!in.has(at, 8))
            return QCoreApplication::translate("BmpCheck", "the file ends inside its header");
        h.width = in.u16(at);
        h.height = in.u16(at + 2);
        h.planes = in.u16(at + 4);
        h.bitCount = in.u16(at + 6);
        h.paletteEntrySize = 3;
        return QString();
    }
    if (h.headerSize != 40 && h.headerSize != 52 && h.headerSize != 56 && h.headerSize != 64
        && h.headerSize != 108 && h.headerSize != 124)
        return QCoreApplication::translate("BmpCheck", "unknown header size %1").arg(h.headerSize);
    // Every field read below lies within the 40 bytes that all of these headers share.
    if (!in.has(fileHeaderSize, h.headerSize))
        return QCoreApplication::translate("BmpCheck", "the file ends inside its header");
    h.width = in.i32(at);
    const qint32 height = in.i32(at + 4);
    h.topDown = height < 0;
    // Negated in 64 bits, since negating the smallest qint32 in 32 bits would overflow.
    h.height = height < 0 ? -qint64(height) : height;
    h.planes = in.u16(at + 8);
    h.bitCount = in.u16(at + 10);
    h.compression = in.u32(at + 12);
    h.imageSize = in.u32(at + 16);
    h.xDensity = in.i32(at + 20);
    h.yDensity = in.i32(at + 24);
    h.colorsUsed = in.u32(at + 28);
    return QString();
}

bool isIndexed(const Header &h)
{
    return h.bitCount == 1 || h.bitCount == 2 || h.bitCount == 4 || h.bitCount == 8;
}

qint64 rowStride(const Header &h)
{
    // For example, width 5 at 24 bits is 120 bits, which rounds up to four 32-bit words, giving 16
    // bytes.
    return ((h.width * h.bitCount + 31) / 32) * 4;
}

bool rowsInside(const Reader &in, const Header &h, qint64 stride)
{
    if (h.dataOffset < 0 || h.dataOffset > in.size())
        return false;
    // Divides rather than multiplies: stride times height can exceed 64 bits.
    return stride == 0 || h.height <= (in.size() - h.dataOffset) / stride;
}

qint64 paletteOffset(const Header &h)
{
    return fileHeaderSize + h.headerSize;
}

qint64 paletteSize(const Reader &in, const Header &h)
{
    if (!isIndexed(h))
        return 0;
    const qint64 wanted = h.colorsUsed != 0 ? qint64(h.colorsUsed) : qint64(1) << h.bitCount;
    // Counts whole entries between the headers and the pixel data or the end of the file: a
    // 40-byte header with data at 1078 leaves (1078 - 54) / 4 = 256 entries, and a negative room
    // bounds to zero.
    const qint64 room = (qMin(h.dataOffset, in.size()) - paletteOffset(h)) / h.paletteEntrySize;
    return qBound<qint64>(0, room, wanted);
}

namespace {
constexpr quint32 infoHeaderSize = 40, v4HeaderSize = 108, v5HeaderSize = 124;
constexpr quint32 standardMasks[3] = {0x00ff0000, 0x0000ff00, 0x000000ff};

bool hasPlainRgbPixels(const Reader &in, const Header &h)
{
    if (h.planes != 1 || h.width <= 0 || h.height <= 0)
        return false;
    // Keeps the sizes within int for the int fields of PixelLayout.
    if (h.width > std::numeric_limits<int>::max() || h.height > std::numeric_limits<int>::max())
        return false;
    if (h.bitCount == 24)
        return h.compression == rgbCompression
               && (h.headerSize == infoHeaderSize || h.headerSize == v4HeaderSize || h.headerSize == v5HeaderSize);
    if (h.bitCount != 32 || h.headerSize != infoHeaderSize)
        return false;
    if (h.compression == rgbCompression)
        return true;
    const qint64 masksAt = fileHeaderSize + infoHeaderSize;
    return h.compression == bitFieldsCompression && in.has(masksAt, 12) && in.u32(masksAt) == standardMasks[0]
           && in.u32(masksAt + 4) == standardMasks[1] && in.u32(masksAt + 8) == standardMasks[2];
}
} // namespace

std::optional<PixelLayout> plainRgbLayout(const Reader &in, const Header &h)
{
    if (!hasPlainRgbPixels(in, h) || h.dataOffset < paletteOffset(h))
        return std::nullopt;
    const qint64 stride = rowStride(h);
    if (!rowsInside(in, h, stride))
        return std::nullopt;
    PixelLayout layout;
    layout.width = int(h.width);
    layout.height = int(h.height);
    layout.bytesPerPixel = h.bitCount / 8;
    layout.stride = stride;
    layout.topDown = h.topDown;
    layout.dataOffset = h.dataOffset;
    return layout;
}

PixelLayout bgr24Layout(int width, int height)
{
    PixelLayout layout;
    layout.width = width;
    layout.height = height;
    layout.bytesPerPixel = 3;
    // The same 4-byte padding as rowStride: width 5 gives 15 bytes, padded to 16.
    layout.stride = (qint64(width) * 3 + 3) / 4 * 4;
    layout.dataOffset = writtenHeadersSize;
    return layout;
}

bool fitsAllocationLimit(const Header &h)
{
    if (h.width > std::numeric_limits<int>::max() || h.height > std::numeric_limits<int>::max())
        return false;
    const qint64 limitMegabytes = QImageReader::allocationLimit();
    // A limit of zero or less means the reader keeps no limit.
    if (limitMegabytes <= 0)
        return true;
    // The limit counts megabytes of 4-byte pixels; for example, 256 gives 67,108,864 pixels.
    const qint64 pixels = limitMegabytes * 1024 * 1024 / 4;
    // Divides instead of multiplying width by height, so the product cannot overflow.
    return h.width <= pixels / h.height;
}

} // namespace gfx::bmp
