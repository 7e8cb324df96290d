#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <optional>

// The layout of BMP files, shared by the structural check and the decoders.
namespace gfx::bmp {

constexpr qint64 fileHeaderSize = 14;
constexpr quint32 rgbCompression = 0, rle8Compression = 1, rle4Compression = 2, bitFieldsCompression = 3;

// Little-endian reads from the file's bytes; callers check `has` before they read. The bytes
// may be only the start of the file, whose whole size is then given apart.
class Reader {
public:
    explicit Reader(const QByteArray &bytes, qint64 fileSize = -1)
        : m_bytes(bytes), m_fileSize(fileSize < 0 ? bytes.size() : fileSize)
    {
    }
    bool has(qint64 offset, qint64 size) const
    {
        return offset >= 0 && size >= 0 && offset <= m_bytes.size() && size <= m_bytes.size() - offset;
    }
    quint8 u8(qint64 at) const { return quint8(m_bytes[at]); }
    quint16 u16(qint64 at) const { return qFromLittleEndian<quint16>(m_bytes.constData() + at); }
    quint32 u32(qint64 at) const { return qFromLittleEndian<quint32>(m_bytes.constData() + at); }
    qint32 i32(qint64 at) const { return qFromLittleEndian<qint32>(m_bytes.constData() + at); }
    // The size of the whole file.
    qint64 size() const { return m_fileSize; }

private:
    const QByteArray &m_bytes;
    qint64 m_fileSize;
};

struct Header {
    quint32 headerSize = 0;
    qint64 dataOffset = 0;
    qint64 width = 0, height = 0;
    bool topDown = false;
    quint16 planes = 0, bitCount = 0;
    quint32 compression = rgbCompression;
    quint32 imageSize = 0;
    qint32 xDensity = 0, yDensity = 0;
    quint32 colorsUsed = 0;
    qint64 paletteEntrySize = 4;
};

// Reads the file header and the picture header (the 12-byte one of old files and the 40-byte
// one with its longer versions). Returns the reason the file is refused, or an empty text.
QString readHeader(const Reader &in, Header &h);

// 1, 2, 4 or 8 bits per pixel: the pixels are indices into a palette.
bool isIndexed(const Header &h);

// Bytes of one stored row of uncompressed pixels: rows are padded to whole 32-bit words.
qint64 rowStride(const Header &h);

// Whether `height` rows of `stride` bytes starting at the pixel data lie inside the file.
bool rowsInside(const Reader &in, const Header &h, qint64 stride);

// Where the palette of an indexed picture starts, and how many colours it has: the number the
// header gives (all the bit count allows when it gives none), but only as many as fit between
// the headers and the pixel data, which older files let follow a shortened palette directly.
qint64 paletteOffset(const Header &h);
qint64 paletteSize(const Reader &in, const Header &h);

// Where the pixels of an uncompressed true-colour BMP lie in its file, for the readers that copy
// rows straight out of it and for the writer.
struct PixelLayout {
    int width = 0;
    int height = 0;       // always positive
    int bytesPerPixel = 0;
    qint64 stride = 0;    // bytes per stored row, padded to whole 32-bit words
    bool topDown = false; // rows stored top row first
    qint64 dataOffset = 0;

    // Where picture row `row` (0 is the top row) starts in the file.
    qint64 rowOffset(qint64 row) const { return dataOffset + (topDown ? row : height - 1 - row) * stride; }
};

// The layout of a file whose pixels are stored as plain blue, green, red bytes (and an unused
// fourth byte in 32 bits), with every row inside the file: 24 bits per pixel with a 40-byte or a
// long (108 or 124-byte) header, and 32 bits per pixel with a 40-byte header, either plain or
// with the standard red, green and blue bit fields. Nothing for any other file: 32-bit files
// with longer headers may declare an alpha channel, and other bit fields need their channels
// shifted and scaled. `h` must come from readHeader on the same bytes.
std::optional<PixelLayout> plainRgbLayout(const Reader &in, const Header &h);

// The layout the writer gives a 24-bit picture: both headers, then the rows bottom row first.
PixelLayout bgr24Layout(int width, int height);
constexpr qint64 writtenHeadersSize = fileHeaderSize + 40;

// Whether a decoded picture of `h`'s size, 32 bits per pixel, stays within the limit the
// general reader keeps for its own pictures. The size must be positive.
bool fitsAllocationLimit(const Header &h);

} // namespace gfx::bmp
