/*
 * A strip's key colour is its top-left pixel made opaque. withoutColour swaps every pixel whose
 * RGB matches the key for the opaque ground and ignores alpha when comparing.
 */
#include "active/model/transparency.h"

namespace active {

std::optional<QRgb> stripTransparency(const QImage &strip)
{
    if (strip.isNull() || strip.width() <= 0 || strip.height() <= 0)
        return std::nullopt;
    return strip.pixel(0, 0) | 0xff000000u;
}

QImage withoutColour(const QImage &picture, QRgb colour, QRgb ground)
{
    QImage result = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb key = colour & 0xffffffu;
    for (int y = 0; y < result.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            row[x] = (row[x] & 0xffffffu) == key ? ground | 0xff000000u : row[x] | 0xff000000u;
    }
    return result;
}

} // namespace active
