/*
 * Copies pictures between QImage and the core's runtime::Image row by row, using Format_RGBA8888
 * on the Qt side since it holds the core's byte order. rgb32ToCore reorders, in place, pixels that
 * were drawn as Format_RGB32.
 */
#include "play/data/images.h"

#include <cstring>

namespace play {

runtime::Image coreImage(const QImage &picture)
{
    if (picture.isNull())
        return {};
    // Format_RGBA8888 lays each pixel out as red, green, blue, alpha: the core's bytes.
    const QImage rgba = picture.format() == QImage::Format_RGBA8888
                            ? picture
                            : picture.convertToFormat(QImage::Format_RGBA8888);
    runtime::Image image(rgba.width(), rgba.height());
    const size_t rowBytes = size_t(image.width) * sizeof(runtime::Pixel);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.row(y), rgba.constScanLine(y), rowBytes);
    return image;
}

QImage qtImage(const runtime::Image &image)
{
    if (image.isEmpty())
        return QImage();
    QImage picture(image.width, image.height, QImage::Format_RGBA8888);
    if (picture.isNull())
        return picture;
    const size_t rowBytes = size_t(image.width) * sizeof(runtime::Pixel);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(picture.scanLine(y), image.row(y), rowBytes);
    return picture;
}

void rgb32ToCore(runtime::Image &image)
{
    for (runtime::Pixel &pixel : image.pixels)
        pixel = (pixel & 0xff00ff00u) | (pixel >> 16 & 0xffu) | (pixel & 0xffu) << 16;
}

} // namespace play
