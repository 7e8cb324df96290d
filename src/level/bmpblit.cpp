#include "level/bmpblit.h"

#include "graphics/bmpcheck.h"
#include "graphics/bmpformat.h"
#include "graphics/bmprows.h"
#include "graphics/canvas.h"
#include "graphics/pictures.h"

#include <QFile>

#include <memory>
#include <optional>

namespace level {

namespace {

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

// The pixel layout of an uncompressed 24- or 32-bit BMP whose pixel rows are all present in a
// file of `fileSize` bytes, from the start of the file. Anything else, and any file the general
// reader refuses, yields nothing and is left to that reader, so the fast path never has to guess
// how a questionable file should look.
std::optional<gfx::bmp::PixelLayout> fastLayout(const uchar *head, qint64 headSize, qint64 fileSize)
{
    const auto headBytes = QByteArray::fromRawData(reinterpret_cast<const char *>(head), headSize);
    if (!gfx::bmpHeaderProblem(headBytes, fileSize).isEmpty())
        return std::nullopt;
    const gfx::bmp::Reader in(headBytes, fileSize);
    gfx::bmp::Header header;
    if (!gfx::bmp::readHeader(in, header).isEmpty())
        return std::nullopt;
    return gfx::bmp::plainRgbLayout(in, header);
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
    const std::optional<gfx::bmp::PixelLayout> found = fastLayout(buffer, firstRead, fileSize);
    if (!found)
        return false;
    const gfx::bmp::PixelLayout &layout = *found;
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
    const qint64 runStart = std::min(layout.rowOffset(firstRow), layout.rowOffset(lastRow));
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
        const uchar *src = run + (layout.rowOffset(row) - runStart) + firstColumn * layout.bytesPerPixel;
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
