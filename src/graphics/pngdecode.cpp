#include "graphics/pngdecode.h"

#include "graphics/error.h"

#include <QFile>

#include <png.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace gfx {

namespace {
[[noreturn]] void refuse(const QString &path, const QString &reason)
{
    throw gfx::Error(QStringLiteral("Cannot decode PNG file \"%1\": %2").arg(path, reason));
}

struct FileCloser {
    void operator()(FILE *f) const { std::fclose(f); }
};

// Frees the decoder's data however the decode ends.
struct ImageGuard {
    png_image &image;
    ~ImageGuard() { png_image_free(&image); }
};

// 16-bit linear light to 8-bit sRGB, one entry per linear value.
const std::vector<uchar> &srgbFromLinear()
{
    static const std::vector<uchar> table = [] {
        std::vector<uchar> t(65536);
        for (int i = 0; i < 65536; ++i) {
            const double v = i / 65535.0;
            const double s = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
            t[size_t(i)] = uchar(std::lround(s * 255));
        }
        return t;
    }();
    return table;
}

// 8-bit samples: the decoder composites over white itself.
void finishEightBit(png_image &image, QImage &out, const QString &path)
{
    QImage rgb(int(image.width), int(image.height), QImage::Format_RGB888);
    if (rgb.isNull())
        refuse(path, QStringLiteral("out of memory"));
    image.format = PNG_FORMAT_RGB;
    const png_color white{255, 255, 255};
    if (!png_image_finish_read(&image, &white, rgb.bits(), png_int_32(rgb.bytesPerLine()), nullptr))
        refuse(path, QString::fromLocal8Bit(image.message));
    out = rgb.convertToFormat(QImage::Format_RGB32);
}

// 16-bit samples are read as linear light with premultiplied alpha and composited over white
// here: the decoder's own reduction of interlaced 16-bit pictures to 8 bits gives wrong pixels.
void finishSixteenBit(png_image &image, QImage &out, const QString &path)
{
    std::vector<png_uint_16> linear;
    linear.resize(size_t(image.width) * image.height * 4);
    image.format = PNG_FORMAT_LINEAR_RGB_ALPHA;
    if (!png_image_finish_read(&image, nullptr, linear.data(), 0, nullptr))
        refuse(path, QString::fromLocal8Bit(image.message));

    out = QImage(int(image.width), int(image.height), QImage::Format_RGB32);
    if (out.isNull())
        refuse(path, QStringLiteral("out of memory"));
    const std::vector<uchar> &encode = srgbFromLinear();
    const png_uint_16 *from = linear.data();
    for (int y = 0; y < out.height(); ++y) {
        auto *to = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x, from += 4) {
            const int uncovered = 65535 - from[3];
            to[x] = qRgb(encode[size_t(std::min(65535, from[0] + uncovered))],
                         encode[size_t(std::min(65535, from[1] + uncovered))],
                         encode[size_t(std::min(65535, from[2] + uncovered))]);
        }
    }
}
} // namespace

QImage decodePng(const QString &path)
{
    std::unique_ptr<FILE, FileCloser> file(std::fopen(QFile::encodeName(path).constData(), "rb"));
    if (!file)
        gfx::throwFileError(QStringLiteral("open"), path, QString::fromLocal8Bit(std::strerror(errno)));

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    ImageGuard guard{image};
    if (!png_image_begin_read_from_stdio(&image, file.get()))
        refuse(path, QString::fromLocal8Bit(image.message));

    // The largest buffer the decode needs: 8 bytes a pixel for 16-bit samples, else 4.
    const bool sixteenBit = (image.format & PNG_FORMAT_FLAG_LINEAR) != 0;
    const qint64 width = image.width, height = image.height;
    if (width > maxPngSide || height > maxPngSide || width * height * (sixteenBit ? 8 : 4) > maxPngBytes)
        refuse(path, QStringLiteral("the picture is %1 x %2 pixels, more than a tileset may be "
                                    "(at most %3 pixels on a side and %4 MiB decoded)")
                         .arg(width)
                         .arg(height)
                         .arg(maxPngSide)
                         .arg(maxPngBytes / (1024 * 1024)));

    // 16-bit samples without gamma information are taken as sRGB, as picture editors write them.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    QImage out;
    if (sixteenBit)
        finishSixteenBit(image, out, path);
    else
        finishEightBit(image, out, path);
    return out;
}

} // namespace gfx
