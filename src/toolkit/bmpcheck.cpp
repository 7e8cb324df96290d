/*
 * Inspects the bytes of a BMP file and returns a short description of the first problem it finds,
 * or an empty string when it finds none. bmpProblem runs the steps in order: readHeader decodes
 * the file header and the core or info header into Header, and checkFields tests sizes, density
 * and the data offset. Then, depending on compression and bit count, checkBitFields,
 * checkRunLength or checkIndexedRows inspects the masks or pixel data. Reader is a little-endian
 * view of the bytes, and the steps bound their reads with has.
 */
#include "toolkit/bmpcheck.h"

#include <QtEndian>

#include <bit>

namespace tk {

namespace {

// The 14-byte file header: "BM", file size, two reserved words and the pixel data offset at byte
// 10.
constexpr qint64 fileHeaderSize = 14;
constexpr qint64 maxDensity = 1000000; // pixels per metre, over 25,000 dpi
constexpr quint32 rgbCompression = 0, rle8Compression = 1, rle4Compression = 2, bitFieldsCompression = 3;

// height is stored positive, with topDown giving the row order; paletteEntrySize is 3 for the
// 12-byte core header and 4 otherwise.
struct Header {
    quint32 headerSize = 0;
    qint64 width = 0, height = 0;
    bool topDown = false;
    quint16 planes = 0, bitCount = 0;
    quint32 compression = rgbCompression;
    quint32 imageSize = 0;
    qint32 xDensity = 0, yDensity = 0;
    quint32 colorsUsed = 0;
    qint64 paletteEntrySize = 4;
};

class Reader {
public:
    explicit Reader(const QByteArray &bytes) : m_bytes(bytes) {}
    // The u8 to i32 accessors expect the caller to have checked the range with has first.
    bool has(qint64 offset, qint64 size) const { return offset >= 0 && size >= 0 && offset + size <= m_bytes.size(); }
    quint8 u8(qint64 at) const { return quint8(m_bytes[at]); }
    quint16 u16(qint64 at) const { return qFromLittleEndian<quint16>(m_bytes.constData() + at); }
    quint32 u32(qint64 at) const { return qFromLittleEndian<quint32>(m_bytes.constData() + at); }
    qint32 i32(qint64 at) const { return qFromLittleEndian<qint32>(m_bytes.constData() + at); }
    qint64 size() const { return m_bytes.size(); }

private:
    // Held by reference, so a Reader must not outlive the byte array it was built from.
    const QByteArray &m_bytes;
};

QString readHeader(const Reader &in, Header &h)
{
    // The first 18 bytes cover the file header and the 4-byte header size that picks the layout.
    if (!in.has(0, fileHeaderSize + 4) || in.u8(0) != 'B' || in.u8(1) != 'M')
        return QStringLiteral("not a BMP file");
    // The declared file size may be smaller than the bytes given, but not larger.
    if (in.u32(2) > in.size())
        return QStringLiteral("the file is shorter than its header says");
    h.headerSize = in.u32(fileHeaderSize);
    const qint64 at = fileHeaderSize + 4;
    // The 12-byte core header stores width and height as unsigned 16-bit values, so it is never
    // top-down.
    if (h.headerSize == 12) {
        if (!in.has(at, 8))
            return QStringLiteral("the file ends inside its header");
        h.width = in.u16(at);
        h.height = in.u16(at + 2);
        h.planes = in.u16(at + 4);
        h.bitCount = in.u16(at + 6);
        h.paletteEntrySize = 3;
        return QString();
    }
    // Known info header sizes; each begins with the 40-byte layout read below.
    if (h.headerSize != 40 && h.headerSize != 52 && h.headerSize != 56 && h.headerSize != 64
        && h.headerSize != 108 && h.headerSize != 124)
        return QStringLiteral("unknown header size %1").arg(h.headerSize);
    // Covers the whole declared header, e.g. 124 bytes reaching byte 138, though only the first 40
    // are read.
    if (!in.has(fileHeaderSize, h.headerSize))
        return QStringLiteral("the file ends inside its header");
    h.width = in.i32(at);
    const qint32 height = in.i32(at + 4);
    h.topDown = height < 0;
    // Widened before negating, so a height of INT32_MIN becomes 2147483648 without overflow.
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

QString checkFields(const Reader &in, const Header &h, qint64 dataOffset)
{
    if (h.width <= 0 || h.height <= 0)
        return QStringLiteral("invalid picture size %1 x %2").arg(h.width).arg(h.height);
    if (h.planes != 1)
        return QStringLiteral("invalid plane count %1").arg(h.planes);
    // Widened so that qAbs of INT32_MIN cannot overflow.
    if (qAbs(qint64(h.xDensity)) > maxDensity || qAbs(qint64(h.yDensity)) > maxDensity)
        return QStringLiteral("pixel density out of range");
    // Written as a subtraction after the first test, so the comparison cannot overflow; an
    // imageSize of 0 passes.
    if (dataOffset > in.size() || h.imageSize > in.size() - dataOffset)
        return QStringLiteral("the pixel data lies outside the file");
    if (h.topDown && (h.compression == rle8Compression || h.compression == rle4Compression))
        return QStringLiteral("compressed pictures cannot be stored top-down");
    // Example: 4 bits allow at most 16 colours, so a colorsUsed of 17 is refused.
    if (h.bitCount <= 8 && h.colorsUsed > (1u << h.bitCount))
        return QStringLiteral("palette larger than the bit count allows");
    return QString();
}

// Each colour mask must be a non-empty run of bits inside the pixel, apart from the others.
QString checkBitFields(const Reader &in, const Header &h)
{
    if (h.bitCount != 16 && h.bitCount != 32)
        return QStringLiteral("bit fields need 16 or 32 bits per pixel");
    // The three masks follow the 40-byte info header, at byte 54.
    const qint64 at = fileHeaderSize + 40;
    if (!in.has(at, 12))
        return QStringLiteral("the file ends inside its colour masks");
    const quint32 masks[3] = {in.u32(at), in.u32(at + 4), in.u32(at + 8)};
    // bitCount is 16 or 32 here, so this is 0xFFFF or 0xFFFFFFFF, and the 64-bit shift cannot
    // overflow.
    const quint64 pixelBits = (quint64(1) << h.bitCount) - 1;
    quint32 seen = 0;
    for (const quint32 mask : masks) {
        // Shifting out the trailing zeros leaves a solid run of ones for a contiguous mask, and
        // then run & (run + 1) is 0. Example: 0x07E0 shifts to 0x3F, and 0x3F & 0x40 is 0; 0x0F0F
        // keeps its gap and fails.
        const quint32 run = mask >> std::countr_zero(mask);
        if (mask == 0 || (run & (run + 1)) != 0 || (mask & seen) != 0 || mask > pixelBits)
            return QStringLiteral("invalid colour masks");
        // seen gathers the earlier masks, so any overlap between two masks is refused.
        seen |= mask;
    }
    return QString();
}

qint64 paletteSize(const Header &h, qint64 dataOffset)
{
    // A set colorsUsed is taken as is; 0 means the full 2^bitCount.
    if (h.colorsUsed != 0)
        return h.colorsUsed;
    // Example: a core header at 8 bits with dataOffset 74 gives min(256, (74 - 26) / 3) = 16
    // colours.
    if (h.headerSize == 12) // the palette fills the room before the pixel data
        return qMin<qint64>(qint64(1) << h.bitCount,
                            (dataOffset - fileHeaderSize - h.headerSize) / h.paletteEntrySize);
    return qint64(1) << h.bitCount;
}

QString checkIndexedRows(const Reader &in, const Header &h, qint64 dataOffset, qint64 colors)
{
    // Rows are padded to 4 bytes: 10 pixels at 4 bits are 40 bits, rounded up to 64, so the stride
    // is 8.
    const qint64 stride = ((h.width * h.bitCount + 31) / 32) * 4;
    // The whole pixel block is checked once here, so the per-pixel reads below stay inside the
    // file.
    if (!in.has(dataOffset, stride * h.height))
        return QStringLiteral("the pixel data lies outside the file");
    const int perByte = 8 / h.bitCount;
    const quint8 mask = quint8((1u << h.bitCount) - 1);
    for (qint64 y = 0; y < h.height; ++y) {
        const qint64 row = dataOffset + y * stride;
        for (qint64 x = 0; x < h.width; ++x) {
            // Pixels are packed from the high bits: at 4 bits, pixel 0 has shift 4 and pixel 1 has
            // shift 0, and pixel 2 starts the next byte.
            const int shift = 8 - h.bitCount * int(x % perByte + 1);
            // Only real pixels are tested; the padding bits at the end of each row are not read.
            if (((in.u8(row + x / perByte) >> shift) & mask) >= colors)
                return QStringLiteral("colour index beyond the palette");
        }
    }
    return QString();
}

// Walks the run-length stream: every run must stay within its row and the picture, every
// colour index within the palette, and the stream must end with its end mark.
QString checkRunLength(const Reader &in, const Header &h, qint64 dataOffset, qint64 colors)
{
    const bool four = h.compression == rle4Compression;
    // A byte holds one index, or two (high nibble first) in 4-bit pictures.
    const auto badByte = [&](quint8 byte, bool bothNibbles) {
        // A one-pixel run draws only the high nibble, so the low nibble is tested only when both
        // are used.
        return four ? ((byte >> 4) >= colors || (bothNibbles && (byte & 0x0f) >= colors)) : byte >= colors;
    };
    const QString outside = QStringLiteral("compressed pixel data runs outside the picture");
    const QString badIndex = QStringLiteral("colour index beyond the palette");
    qint64 x = 0, y = 0;
    qint64 at = dataOffset;
    while (in.has(at, 2)) {
        const quint8 count = in.u8(at), value = in.u8(at + 1);
        at += 2;
        if (count > 0) {
            // Example: in a 10-pixel row at x 8, a run of 3 would reach 11 and is refused.
            if (y >= h.height || x + count > h.width)
                return outside;
            if (badByte(value, count > 1))
                return badIndex;
            x += count;
            continue;
        }
        switch (value) {
        case 0: // end of line
            x = 0;
            // y may step past the last row here; that is caught when a later run tries to draw
            // there.
            ++y;
            break;
        case 1: // end of picture
            return QString();
        case 2: // move by a delta
            if (!in.has(at, 2))
                return QStringLiteral("compressed pixel data is cut short");
            x += in.u8(at);
            y += in.u8(at + 1);
            at += 2;
            // Landing exactly on the width or height is allowed; a run drawn from there is refused
            // by the checks above.
            if (x > h.width || y > h.height)
                return outside;
            break;
        default: { // literal pixels, padded to a 16-bit boundary
            // Example: 5 pixels at 4 bits take 3 bytes, and the pointer advances 4 for the
            // padding; the last byte's low nibble is not a pixel and is not tested.
            const qint64 bytes = four ? (value + 1) / 2 : value;
            if (!in.has(at, bytes))
                return QStringLiteral("compressed pixel data is cut short");
            if (y >= h.height || x + value > h.width)
                return outside;
            for (qint64 i = 0; i < bytes; ++i)
                if (badByte(in.u8(at + i), !(i == bytes - 1 && (value & 1))))
                    return badIndex;
            x += value;
            at += bytes + (bytes & 1);
        }
        }
    }
    // Running out of bytes without the end-of-picture mark is refused.
    return QStringLiteral("compressed pixel data is cut short");
}

} // namespace

QString bmpProblem(const QByteArray &file)
{
    const Reader in(file);
    Header h;
    QString problem = readHeader(in, h);
    if (!problem.isEmpty())
        return problem;
    // The pixel data offset from the file header, already inside the 18 bytes readHeader checked.
    const qint64 dataOffset = in.u32(10);
    problem = checkFields(in, h, dataOffset);
    if (!problem.isEmpty())
        return problem;

    const bool indexed = h.bitCount == 1 || h.bitCount == 2 || h.bitCount == 4 || h.bitCount == 8;
    // With a 64-byte header, compression 3 does not lead to the mask check.
    if (h.compression == bitFieldsCompression && h.headerSize != 64)
        return checkBitFields(in, h);
    // Bit counts above 8 have no palette indexes to check, e.g. 24-bit pictures.
    if (!indexed)
        return QString();
    const qint64 colors = paletteSize(h, dataOffset);
    // RLE8 is walked only at 8 bits and RLE4 only at 4; other pairings reach the final empty
    // result.
    if ((h.compression == rle8Compression && h.bitCount == 8) || (h.compression == rle4Compression && h.bitCount == 4))
        return checkRunLength(in, h, dataOffset, colors);
    if (h.compression == rgbCompression)
        return checkIndexedRows(in, h, dataOffset, colors);
    return QString();
}

} // namespace tk
