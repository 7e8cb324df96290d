#include "graphics/bmprgb.h"

#include "graphics/bmpformat.h"
#include "graphics/bmprows.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace gfx {

namespace {

using namespace bmp;

// Pictures of more pixels are left to the general reader, which has size checks of its own
// beside the allocation limit.
constexpr qint64 largestPixelCount = qint64(16384) * 16384;

// Bytes of pixel rows read at a time by the streamed decode: small enough to stay in the cache
// while its rows are converted.
constexpr qint64 rowBlockSize = 256 * 1024;

// The layout of a plain picture within the size limits, and its resolution; nothing for any
// other file.
struct PlainPicture {
    PixelLayout layout;
    qint32 xDensity = 0, yDensity = 0;

    // A picture of the layout's size with the file's resolution, or a null one when it cannot be
    // allocated.
    QImage allocate() const
    {
        QImage picture(layout.width, layout.height, QImage::Format_RGB32);
        if (!picture.isNull()) {
            // The resolution is kept as the general reader keeps it.
            picture.setDotsPerMeterX(xDensity);
            picture.setDotsPerMeterY(yDensity);
        }
        return picture;
    }

    // Whether `picture` has this file's size, format and resolution, so that it could hold its
    // pixels.
    bool fits(const QImage &picture) const
    {
        return picture.format() == QImage::Format_RGB32 && picture.width() == layout.width
            && picture.height() == layout.height && picture.dotsPerMeterX() == xDensity
            && picture.dotsPerMeterY() == yDensity;
    }
};

std::optional<PlainPicture> plainPicture(const Reader &in)
{
    Header h;
    if (!readHeader(in, h).isEmpty())
        return std::nullopt;
    const std::optional<PixelLayout> layout = plainRgbLayout(in, h);
    if (!layout || !fitsAllocationLimit(h) || h.width > largestPixelCount / h.height)
        return std::nullopt;
    return PlainPicture{*layout, h.xDensity, h.yDensity};
}

void convertRow(const PixelLayout &layout, const uchar *from, QRgb *to)
{
    if (layout.bytesPerPixel == 3)
        bmp::bgr24ToRgb32(from, to, layout.width);
    else
        bmp::bgrx32ToRgb32(from, to, layout.width);
}

// The picture row of the `stored`-th row in the file.
int pictureRow(const PixelLayout &layout, qint64 stored)
{
    return int(layout.topDown ? stored : layout.height - 1 - stored);
}

} // namespace

std::optional<QImage> decodeRgbBmp(const QByteArray &file)
{
    const std::optional<PlainPicture> plain = plainPicture(Reader(file));
    if (!plain)
        return std::nullopt;
    QImage picture = plain->allocate();
    if (picture.isNull())
        return std::nullopt;
    const PixelLayout &layout = plain->layout;
    const auto *data = reinterpret_cast<const uchar *>(file.constData());
    for (int y = 0; y < layout.height; ++y)
        convertRow(layout, data + layout.rowOffset(y), reinterpret_cast<QRgb *>(picture.scanLine(y)));
    return picture;
}

std::optional<QImage> readRgbBmp(QIODevice &device, const QByteArray &head, qint64 fileSize, const QImage &likely)
{
    const std::optional<PlainPicture> plain = plainPicture(Reader(head, fileSize));
    if (!plain || !device.seek(plain->layout.dataOffset))
        return std::nullopt;
    const PixelLayout &layout = plain->layout;
    // While every row read equals the same row of `likely`, rows are converted into a scratch
    // row and compared; the first row that differs (or a `likely` that cannot match) brings in a
    // picture of its own, which takes the rows already compared from `likely`.
    QImage picture;
    if (!plain->fits(likely)) {
        picture = plain->allocate();
        if (picture.isNull())
            return std::nullopt;
    }
    std::vector<QRgb> scratch(picture.isNull() ? size_t(layout.width) : 0);
    const size_t rowBytes = size_t(layout.width) * sizeof(QRgb);

    // Rows in the order the file stores them, a block at a time.
    const qint64 rowsPerBlock = std::max<qint64>(1, rowBlockSize / layout.stride);
    std::vector<uchar> block(size_t(rowsPerBlock * layout.stride));
    for (qint64 stored = 0; stored < layout.height; stored += rowsPerBlock) {
        const qint64 rows = std::min(rowsPerBlock, layout.height - stored);
        const qint64 bytes = rows * layout.stride;
        if (device.read(reinterpret_cast<char *>(block.data()), bytes) != bytes)
            return std::nullopt;
        for (qint64 i = 0; i < rows; ++i) {
            const int row = pictureRow(layout, stored + i);
            const uchar *from = block.data() + i * layout.stride;
            if (picture.isNull()) {
                convertRow(layout, from, scratch.data());
                if (std::memcmp(scratch.data(), likely.constScanLine(row), rowBytes) == 0)
                    continue;
                picture = plain->allocate();
                if (picture.isNull())
                    return std::nullopt;
                for (qint64 done = 0; done < stored + i; ++done) {
                    const int same = pictureRow(layout, done);
                    std::memcpy(picture.scanLine(same), likely.constScanLine(same), rowBytes);
                }
            }
            convertRow(layout, from, reinterpret_cast<QRgb *>(picture.scanLine(row)));
        }
    }
    return picture.isNull() ? likely : picture;
}

} // namespace gfx
