#include "level/bmpblit.h"

#include "toolkit/canvas.h"
#include "toolkit/pictures.h"

#include <QFile>
#include <QtEndian>

#include <cstring>
#include <limits>
#include <memory>

namespace level {

namespace {

constexpr int fileHeaderSize = 14;
constexpr int infoHeaderSize = 40;
constexpr int v4HeaderSize = 108;
constexpr int v5HeaderSize = 124;

quint16 le16(const uchar *p)
{
    return quint16(p[0] | p[1] << 8);
}

quint32 le32(const uchar *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

// Where the pixels of a BMP the fast path reads lie in its file.
struct BmpLayout {
    int width = 0;
    int height = 0;       // always positive
    bool topDown = false; // rows stored top row first
    int bytesPerPixel = 0;
    qint64 dataOffset = 0;
    qint64 stride = 0;    // bytes per stored row, padded to 4
};

// Reads the headers of an uncompressed 24- or 32-bit BMP whose pixel rows are all present in
// the file. Anything else yields false and is left to the general reader, so the fast path
// never has to guess how a questionable file should look. A 32-bit file is taken only with
// the plain 40-byte header: the longer headers carry channel masks that may give it alpha.
bool readLayout(QFile &file, BmpLayout &layout)
{
    uchar head[fileHeaderSize + infoHeaderSize];
    if (file.read(reinterpret_cast<char *>(head), sizeof head) != qint64(sizeof head))
        return false;
    if (head[0] != 'B' || head[1] != 'M')
        return false;
    const quint32 dataOffset = le32(head + 10);
    const quint32 headerSize = le32(head + 14);
    const qint32 width = qint32(le32(head + 18));
    const qint32 height = qint32(le32(head + 22));
    const quint16 planes = le16(head + 26);
    const quint16 bitsPerPixel = le16(head + 28);
    const quint32 compression = le32(head + 30);

    const bool plainHeader = headerSize == infoHeaderSize;
    const bool longHeader = headerSize == v4HeaderSize || headerSize == v5HeaderSize;
    if (!((bitsPerPixel == 24 && (plainHeader || longHeader)) || (bitsPerPixel == 32 && plainHeader)))
        return false;
    if (planes != 1 || compression != 0)
        return false;
    if (width <= 0 || height == 0 || height == std::numeric_limits<qint32>::min())
        return false;
    if (dataOffset < fileHeaderSize + headerSize)
        return false;

    layout.width = width;
    layout.height = height < 0 ? -height : height;
    layout.topDown = height < 0;
    layout.bytesPerPixel = bitsPerPixel / 8;
    layout.dataOffset = dataOffset;
    layout.stride = (qint64(width) * bitsPerPixel + 31) / 32 * 4;

    const qint64 available = file.size() - layout.dataOffset;
    return available >= 0 && layout.height <= available / layout.stride;
}

// A read buffer kept between calls, so a redraw of many pictures allocates once. Four bytes of
// slack let the 24-bit conversion read each pixel as one 32-bit word.
uchar *rowBuffer(qint64 size)
{
    static std::unique_ptr<uchar[]> buffer;
    static qint64 capacity = 0;
    if (size + 4 > capacity) {
        capacity = size + 4;
        buffer.reset(new uchar[size_t(capacity)]);
    }
    return buffer.get();
}

void convertRow24(const uchar *src, QRgb *dst, int count)
{
    for (int i = 0; i < count; ++i) {
        quint32 bgrx;
        std::memcpy(&bgrx, src + 3 * i, 4);
        dst[i] = qFromLittleEndian(bgrx) | 0xff000000u;
    }
}

void convertRow32(const uchar *src, QRgb *dst, int count)
{
    for (int i = 0; i < count; ++i) {
        quint32 bgrx;
        std::memcpy(&bgrx, src + 4 * i, 4);
        dst[i] = qFromLittleEndian(bgrx) | 0xff000000u;
    }
}

// Copies the visible part of the picture into the surface; false when the file could not be
// read as its headers promised (it changed under us), so the caller falls back.
bool blitRows(QFile &file, const BmpLayout &layout, QImage &surface, QPoint at)
{
    const qint64 left = std::max<qint64>(0, at.x());
    const qint64 right = std::min<qint64>(surface.width(), qint64(at.x()) + layout.width);
    const qint64 top = std::max<qint64>(0, at.y());
    const qint64 bottom = std::min<qint64>(surface.height(), qint64(at.y()) + layout.height);
    if (left >= right || top >= bottom)
        return true;

    // Picture rows [firstRow, lastRow] are visible; in the file they form one contiguous run.
    const qint64 firstRow = top - at.y();
    const qint64 lastRow = bottom - 1 - at.y();
    const qint64 firstStored = layout.topDown ? firstRow : layout.height - 1 - lastRow;
    const qint64 rows = lastRow - firstRow + 1;
    const qint64 bytes = rows * layout.stride;

    uchar *buffer = rowBuffer(bytes);
    if (!file.seek(layout.dataOffset + firstStored * layout.stride))
        return false;
    if (file.read(reinterpret_cast<char *>(buffer), bytes) != bytes)
        return false;

    const qint64 firstColumn = left - at.x();
    const int count = int(right - left);
    for (qint64 y = top; y < bottom; ++y) {
        const qint64 row = y - at.y();
        const qint64 stored = (layout.topDown ? row : layout.height - 1 - row) - firstStored;
        const uchar *src = buffer + stored * layout.stride + firstColumn * layout.bytesPerPixel;
        QRgb *dst = reinterpret_cast<QRgb *>(surface.scanLine(int(y))) + left;
        if (layout.bytesPerPixel == 3)
            convertRow24(src, dst, count);
        else
            convertRow32(src, dst, count);
    }
    return true;
}

QSize drawWithGeneralReader(QImage &surface, QPoint at, const QString &path)
{
    const QImage picture = tk::loadPicture(path);
    tk::Canvas(surface).Draw(at.x(), at.y(), picture);
    return picture.size();
}

} // namespace

QSize drawPictureFile(QImage &surface, QPoint at, const QString &path)
{
    Q_ASSERT(surface.format() == QImage::Format_RGB32);
    QFile file(path);
    BmpLayout layout;
    if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) && readLayout(file, layout)
        && blitRows(file, layout, surface, at))
        return QSize(layout.width, layout.height);
    return drawWithGeneralReader(surface, at, path);
}

} // namespace level
