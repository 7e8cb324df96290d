#include "graphics/bmprgb.h"

#include "graphics/bmpformat.h"
#include "graphics/bmprows.h"

namespace gfx {

namespace {

using namespace bmp;

constexpr quint32 infoHeaderSize = 40, v4HeaderSize = 108, v5HeaderSize = 124;
constexpr quint32 standardMasks[3] = {0x00ff0000, 0x0000ff00, 0x000000ff};

// Files whose pixels are stored as plain blue, green, red bytes (and an unused fourth byte in
// 32 bits). 32-bit files with longer headers may declare an alpha channel, and other bit fields
// need their channels shifted and scaled: those are left to the general reader.
bool isPlainRgb(const Reader &in, const Header &h)
{
    if (h.planes != 1 || h.width <= 0 || h.height <= 0)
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

// Pictures of more pixels are left to the general reader, which has size checks of its own
// beside the allocation limit.
constexpr qint64 largestPixelCount = qint64(16384) * 16384;

} // namespace

std::optional<QImage> decodeRgbBmp(const QByteArray &file)
{
    const Reader in(file);
    Header h;
    if (!readHeader(in, h).isEmpty() || !isPlainRgb(in, h))
        return std::nullopt;
    const qint64 stride = rowStride(h);
    if (!rowsInside(in, h, stride) || !fitsAllocationLimit(h) || h.width > largestPixelCount / h.height)
        return std::nullopt;
    QImage picture(int(h.width), int(h.height), QImage::Format_RGB32);
    if (picture.isNull())
        return std::nullopt;
    // The resolution is kept as the general reader keeps it.
    picture.setDotsPerMeterX(h.xDensity);
    picture.setDotsPerMeterY(h.yDensity);
    const uchar *data = reinterpret_cast<const uchar *>(file.constData()) + h.dataOffset;
    const int height = int(h.height);
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom row first unless the height is negative.
        const uchar *row = data + (h.topDown ? y : height - 1 - y) * stride;
        auto *out = reinterpret_cast<QRgb *>(picture.scanLine(y));
        if (h.bitCount == 24)
            bmp::bgr24ToRgb32(row, out, h.width);
        else
            bmp::bgrx32ToRgb32(row, out, h.width);
    }
    return picture;
}

} // namespace gfx
