#include "graphics/bmprgb.h"

#include "graphics/bmpformat.h"
#include "graphics/bmprows.h"

namespace gfx {

namespace {

using namespace bmp;

// Pictures of more pixels are left to the general reader, which has size checks of its own
// beside the allocation limit.
constexpr qint64 largestPixelCount = qint64(16384) * 16384;

} // namespace

std::optional<QImage> decodeRgbBmp(const QByteArray &file)
{
    const Reader in(file);
    Header h;
    if (!readHeader(in, h).isEmpty())
        return std::nullopt;
    const std::optional<PixelLayout> layout = plainRgbLayout(in, h);
    if (!layout || !fitsAllocationLimit(h) || h.width > largestPixelCount / h.height)
        return std::nullopt;
    QImage picture(layout->width, layout->height, QImage::Format_RGB32);
    if (picture.isNull())
        return std::nullopt;
    // The resolution is kept as the general reader keeps it.
    picture.setDotsPerMeterX(h.xDensity);
    picture.setDotsPerMeterY(h.yDensity);
    const auto *data = reinterpret_cast<const uchar *>(file.constData());
    for (int y = 0; y < layout->height; ++y) {
        const uchar *row = data + layout->rowOffset(y);
        auto *out = reinterpret_cast<QRgb *>(picture.scanLine(y));
        if (layout->bytesPerPixel == 3)
            bmp::bgr24ToRgb32(row, out, layout->width);
        else
            bmp::bgrx32ToRgb32(row, out, layout->width);
    }
    return picture;
}

} // namespace gfx
