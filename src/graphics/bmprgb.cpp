#include "graphics/bmprgb.h"

#include "graphics/bmpformat.h"
#include "graphics/bmprows.h"

#include <algorithm>
#include <vector>

namespace gfx {

namespace {

using namespace bmp;

// Pictures of more pixels are left to the general reader, which has size checks of its own
// beside the allocation limit.
constexpr qint64 largestPixelCount = qint64(16384) * 16384;

} // namespace

namespace {

// Bytes of pixel rows read at a time by the streamed decode: small enough to stay in the cache
// while its rows are converted.
constexpr qint64 rowBlockSize = 256 * 1024;

// The layout of a plain picture within the size limits, with its resolution set on `picture`
// already allocated; nothing for any other file.
std::optional<PixelLayout> plainPicture(const Reader &in, QImage &picture)
{
    Header h;
    if (!readHeader(in, h).isEmpty())
        return std::nullopt;
    const std::optional<PixelLayout> layout = plainRgbLayout(in, h);
    if (!layout || !fitsAllocationLimit(h) || h.width > largestPixelCount / h.height)
        return std::nullopt;
    picture = QImage(layout->width, layout->height, QImage::Format_RGB32);
    if (picture.isNull())
        return std::nullopt;
    // The resolution is kept as the general reader keeps it.
    picture.setDotsPerMeterX(h.xDensity);
    picture.setDotsPerMeterY(h.yDensity);
    return layout;
}

void convertRow(const PixelLayout &layout, const uchar *from, QImage &picture, int row)
{
    auto *out = reinterpret_cast<QRgb *>(picture.scanLine(row));
    if (layout.bytesPerPixel == 3)
        bmp::bgr24ToRgb32(from, out, layout.width);
    else
        bmp::bgrx32ToRgb32(from, out, layout.width);
}

} // namespace

std::optional<QImage> decodeRgbBmp(const QByteArray &file)
{
    QImage picture;
    const std::optional<PixelLayout> layout = plainPicture(Reader(file), picture);
    if (!layout)
        return std::nullopt;
    const auto *data = reinterpret_cast<const uchar *>(file.constData());
    for (int y = 0; y < layout->height; ++y)
        convertRow(*layout, data + layout->rowOffset(y), picture, y);
    return picture;
}

std::optional<QImage> readRgbBmp(QIODevice &device, const QByteArray &head, qint64 fileSize)
{
    QImage picture;
    const std::optional<PixelLayout> layout = plainPicture(Reader(head, fileSize), picture);
    if (!layout || !device.seek(layout->dataOffset))
        return std::nullopt;
    // Rows in the order the file stores them, a block at a time.
    const qint64 rowsPerBlock = std::max<qint64>(1, rowBlockSize / layout->stride);
    std::vector<uchar> block(size_t(rowsPerBlock * layout->stride));
    for (qint64 stored = 0; stored < layout->height; stored += rowsPerBlock) {
        const qint64 rows = std::min(rowsPerBlock, layout->height - stored);
        const qint64 bytes = rows * layout->stride;
        if (device.read(reinterpret_cast<char *>(block.data()), bytes) != bytes)
            return std::nullopt;
        for (qint64 i = 0; i < rows; ++i) {
            const qint64 s = stored + i;
            const int row = int(layout->topDown ? s : layout->height - 1 - s);
            convertRow(*layout, block.data() + i * layout->stride, picture, row);
        }
    }
    return picture;
}

} // namespace gfx
