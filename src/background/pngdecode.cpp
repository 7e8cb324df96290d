/*
 * Decodes a PNG file into an opaque RGB picture through libpng's simplified API and throws
 * tk::Error naming the file when it cannot. The file is opened through stdio and its header is
 * read. The picture's size is checked against the limits before any pixels are allocated. The
 * pixels are then read straight into the QImage's buffer, any transparency blended onto white, and
 * the result is converted to the toolkit's picture format.
 */
#include "background/pngdecode.h"

#include "toolkit/canvas.h"
#include "toolkit/errors.h"

#include <QFile>

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace bg {

namespace {
[[noreturn]] void refuse(const QString &path, const QString &reason)
{
    throw tk::Error(QStringLiteral("Cannot decode PNG file \"%1\": %2").arg(path, reason));
}

struct FileCloser {
    void operator()(FILE *f) const { std::fclose(f); }
};

// Frees the decoder's data however the decode ends.
struct ImageGuard {
    png_image &image;
    ~ImageGuard() { png_image_free(&image); }
};
} // namespace

QImage decodePng(const QString &path)
{
    // The FileCloser closes the file on every exit, including each throw below.
    std::unique_ptr<FILE, FileCloser> file(std::fopen(QFile::encodeName(path).constData(), "rb"));
    if (!file)
        tk::throwFileError(QStringLiteral("open"), path, QString::fromLocal8Bit(std::strerror(errno)));

    png_image image;
    // The simplified API needs the struct zeroed, with only the version set, before the header
    // read.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // Declared after the image so that libpng's data is freed even when refuse() throws.
    ImageGuard guard{image};
    if (!png_image_begin_read_from_stdio(&image, file.get()))
        refuse(path, QString::fromLocal8Bit(image.message));

    const qint64 width = image.width, height = image.height;
    // The product is taken in qint64, so a huge header cannot overflow it; the check counts 4
    // bytes per pixel, e.g. 1000 x 1000 gives 4,000,000 bytes.
    if (width > maxPngSide || height > maxPngSide || width * height * 4 > maxPngBytes)
        refuse(path, QStringLiteral("the picture is %1 x %2 pixels, more than a tileset may be "
                                    "(at most %3 pixels on a side and %4 MiB decoded)")
                         .arg(width)
                         .arg(height)
                         .arg(maxPngSide)
                         .arg(maxPngBytes / (1024 * 1024)));

    // 16-bit samples without gamma information are taken as sRGB, as picture editors write them.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    // RGB has no alpha channel, so the white background passed to the finish read is what
    // transparent pixels are blended onto.
    image.format = PNG_FORMAT_RGB;
    QImage rgb(int(width), int(height), QImage::Format_RGB888);
    if (rgb.isNull())
        refuse(path, QStringLiteral("out of memory"));
    const png_color white{255, 255, 255};
    // The row stride is the QImage's, whose rows are padded to 4 bytes: a width of 5 gives 15
    // bytes of pixels in a 16-byte row.
    if (!png_image_finish_read(&image, &white, rgb.bits(), png_int_32(rgb.bytesPerLine()), nullptr))
        refuse(path, QString::fromLocal8Bit(image.message));
    return rgb.convertToFormat(tk::whitePicture(1, 1).format());
}

} // namespace bg
