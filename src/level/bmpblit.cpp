#include "level/bmpblit.h"

#include "graphics/bmpcheck.h"
#include "graphics/bmprows.h"
#include "graphics/canvas.h"
#include "graphics/pictures.h"

#include <QFile>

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

// The first read of every file: the headers, and all the pixel rows of a small picture, in one
// go. Larger pictures read the rows they need in a second read.
constexpr qint64 firstReadSize = 64 * 1024;

// A read buffer kept between calls, so a redraw of many pictures allocates once.
uchar *readBuffer(qint64 size)
{
    static std::unique_ptr<uchar[]> buffer;
    static qint64 capacity = 0;
    if (size > capacity) {
        capacity = size;
        buffer.reset(new uchar[size_t(capacity)]);
    }
    return buffer.get();
}

// Parses the headers of an uncompressed 24- or 32-bit BMP whose pixel rows are all present in
// a file of `fileSize` bytes. Anything else yields false and is left to the general reader, so
// the fast path never has to guess how a questionable file should look. A 32-bit file is taken
// only with the plain 40-byte header: the longer headers carry channel masks that may give it
// alpha.
bool parseLayout(const uchar *head, qint64 headSize, qint64 fileSize, BmpLayout &layout)
{
    if (headSize < fileHeaderSize + infoHeaderSize || head[0] != 'B' || head[1] != 'M')
        return false;
    // A file the general reader refuses is left to it, so that it is refused here too.
    const auto headBytes = QByteArray::fromRawData(reinterpret_cast<const char *>(head), headSize);
    if (!gfx::bmpHeaderProblem(headBytes, fileSize).isEmpty())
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

    const qint64 available = fileSize - layout.dataOffset;
    return available >= 0 && layout.height <= available / layout.stride;
}

// Draws a BMP the fast path reads; false when the file is not one (or could not be read as
// its headers promised, having changed meanwhile), so the caller falls back.
bool drawFast(QFile &file, QImage &surface, QPoint at, QSize &size)
{
    const qint64 fileSize = file.size();
    const qint64 firstRead = std::min(fileSize, firstReadSize);
    uchar *buffer = readBuffer(firstRead);
    if (file.read(reinterpret_cast<char *>(buffer), firstRead) != firstRead)
        return false;
    BmpLayout layout;
    if (!parseLayout(buffer, firstRead, fileSize, layout))
        return false;
    size = QSize(layout.width, layout.height);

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
    const qint64 runStart = layout.dataOffset + firstStored * layout.stride;
    const qint64 runSize = (lastRow - firstRow + 1) * layout.stride;
    const uchar *run = buffer + runStart;
    if (runStart + runSize > firstRead) {
        buffer = readBuffer(runSize);
        if (!file.seek(runStart) || file.read(reinterpret_cast<char *>(buffer), runSize) != runSize)
            return false;
        run = buffer;
    }

    const qint64 firstColumn = left - at.x();
    const int count = int(right - left);
    for (qint64 y = top; y < bottom; ++y) {
        const qint64 row = y - at.y();
        const qint64 stored = (layout.topDown ? row : layout.height - 1 - row) - firstStored;
        const uchar *src = run + stored * layout.stride + firstColumn * layout.bytesPerPixel;
        QRgb *dst = reinterpret_cast<QRgb *>(surface.scanLine(int(y))) + left;
        if (layout.bytesPerPixel == 3)
            gfx::bmp::bgr24ToRgb32(src, dst, count);
        else
            gfx::bmp::bgrx32ToRgb32(src, dst, count);
    }
    return true;
}

QSize drawWithGeneralReader(QImage &surface, QPoint at, const QString &path)
{
    const QImage picture = gfx::loadPicture(path);
    gfx::Canvas(surface).Draw(at.x(), at.y(), picture);
    return picture.size();
}

} // namespace

QSize drawPictureFile(QImage &surface, QPoint at, const QString &path)
{
    Q_ASSERT(surface.format() == QImage::Format_RGB32);
    QFile file(path);
    QSize size;
    if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) && drawFast(file, surface, at, size))
        return size;
    return drawWithGeneralReader(surface, at, path);
}

} // namespace level
