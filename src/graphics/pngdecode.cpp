#include "graphics/pngdecode.h"

#include "graphics/error.h"
#include "graphics/simd.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <png.h>

#include <array>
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
    throw gfx::Error(QCoreApplication::translate("PngDecode", "Cannot decode PNG file \"%1\": %2").arg(path, reason));
}

QString outOfMemory()
{
    return QCoreApplication::translate("PngDecode", "out of memory");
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

// Whether the chunks before the image data name a colour encoding of their own (gamma,
// chromaticities, an sRGB intent or an ICC profile). A file the scan cannot follow counts as one
// that does, so it takes the decoder's general path, which reports what is wrong with it. Leaves
// the file at its start.
bool declaresColourEncoding(FILE *file)
{
    const auto declares = [file] {
        uchar signature[8];
        if (std::fread(signature, 1, sizeof signature, file) != sizeof signature)
            return true;
        for (;;) {
            uchar head[8];
            if (std::fread(head, 1, sizeof head, file) != sizeof head)
                return true;
            const quint32 length = qFromBigEndian<quint32>(head);
            const QByteArray type(reinterpret_cast<const char *>(head + 4), 4);
            if (type == "IDAT")
                return false;
            if (type == "gAMA" || type == "cHRM" || type == "sRGB" || type == "iCCP")
                return true;
            // The length, as the format allows, is below 2^31; the four bytes after the data are
            // the chunk's checksum.
            if (length > 0x7fffffffu || std::fseek(file, long(length) + 4, SEEK_CUR) != 0)
                return true;
        }
    }();
    std::rewind(file);
    return declares;
}

// The decoder's compositing of an 8-bit sRGB sample over white, for every alpha and sample:
// the sample goes to linear light through an 8-bit table of the 2.2 power, is blended with
// white in 8-bit arithmetic rounded as the decoder rounds, and comes back through an 8-bit
// table of the inverse power. Fully opaque samples stay as they are, fully transparent ones
// become white. Indexed by alpha * 256 + sample.
const std::array<uchar, 65536> &overWhite()
{
    static const std::array<uchar, 65536> table = [] {
        std::array<uchar, 256> toLinear{}, fromLinear{};
        for (int i = 0; i < 256; ++i) {
            toLinear[size_t(i)] = uchar(std::floor(255 * std::pow(i / 255.0, 2.2) + 0.5));
            fromLinear[size_t(i)] = uchar(std::floor(255 * std::pow(i / 255.0, 1 / 2.2) + 0.5));
        }
        std::array<uchar, 65536> t{};
        for (unsigned alpha = 0; alpha < 256; ++alpha)
            for (unsigned sample = 0; sample < 256; ++sample) {
                uchar &to = t[alpha * 256 + sample];
                if (alpha == 255)
                    to = uchar(sample);
                else if (alpha == 0)
                    to = 255;
                else {
                    const unsigned blend = toLinear[sample] * alpha + 255 * (255 - alpha) + 128;
                    to = fromLinear[(blend + (blend >> 8)) >> 8];
                }
            }
        return t;
    }();
    return table;
}

// One pixel of red, green, blue and straight alpha bytes over white, as an opaque 32-bit pixel.
inline QRgb overWhitePixel(const uchar *table, const uchar *rgba)
{
    const uchar *over = table + rgba[3] * 256;
    return qRgb(over[rgba[0]], over[rgba[1]], over[rgba[2]]);
}

#if defined(__x86_64__) || defined(__i386__)
// Four pixels a step: when all four are opaque, one byte shuffle turns R G B A into the
// B G R A of 32-bit words; otherwise each goes through the table. Returns how many pixels it did.
__attribute__((target("ssse3"))) int compositeRowSsse3(const uchar *table, uchar *bytes, int width)
{
    const __m128i toWords = _mm_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
    const __m128i alpha = _mm_set1_epi32(int(0xff000000u));
    auto *row = reinterpret_cast<QRgb *>(bytes);
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        uchar *at = bytes + 4 * x;
        const __m128i rgba = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(rgba, alpha), alpha)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i *>(at), _mm_shuffle_epi8(rgba, toWords));
            continue;
        }
        for (int i = 0; i < 4; ++i)
            row[x + i] = overWhitePixel(table, at + 4 * i);
    }
    return x;
}
#endif

// Turns a picture decoded as red, green, blue and straight alpha bytes into opaque 32-bit
// pixels over white, in place.
void compositeOverWhite(QImage &picture)
{
    const uchar *table = overWhite().data();
    const int width = picture.width(), height = picture.height();
    for (int y = 0; y < height; ++y) {
        uchar *bytes = picture.scanLine(y);
        auto *row = reinterpret_cast<QRgb *>(bytes);
        int x = 0;
#if defined(__x86_64__) || defined(__i386__)
        if (haveSsse3)
            x = compositeRowSsse3(table, bytes, width);
#endif
        for (; x < width; ++x)
            row[x] = overWhitePixel(table, bytes + 4 * x);
    }
}

// 8-bit samples of a file that names its own colour encoding: the decoder composites over
// white itself, with the gamma the file gives.
void finishEightBit(png_image &image, QImage &out, const QString &path)
{
    QImage rgb(int(image.width), int(image.height), QImage::Format_RGB888);
    if (rgb.isNull())
        refuse(path, outOfMemory());
    image.format = PNG_FORMAT_RGB;
    const png_color white{255, 255, 255};
    if (!png_image_finish_read(&image, &white, rgb.bits(), png_int_32(rgb.bytesPerLine()), nullptr))
        refuse(path, QString::fromLocal8Bit(image.message));
    out = rgb.convertToFormat(QImage::Format_RGB32);
}

// 8-bit samples of a file in the default encoding (sRGB, gamma 2.2): decoded with straight alpha
// straight into the picture's 32-bit words, then composited over white in one pass, giving
// exactly the pixels of the decoder's own compositing (see overWhite) without its per-pixel
// work.
void finishEightBitDirect(png_image &image, QImage &out, const QString &path)
{
    out = QImage(int(image.width), int(image.height), QImage::Format_RGB32);
    if (out.isNull())
        refuse(path, outOfMemory());
    // A picture without alpha comes out in the byte order of 0xffRRGGBB words in memory; one with
    // alpha is composited afterwards, and the decoder gives its plain order fastest.
    const bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    if (hasAlpha)
        image.format = PNG_FORMAT_RGBA;
    else
        image.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    if (!png_image_finish_read(&image, nullptr, out.bits(), png_int_32(out.bytesPerLine()), nullptr))
        refuse(path, QString::fromLocal8Bit(image.message));
    if (hasAlpha)
        compositeOverWhite(out);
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
        refuse(path, outOfMemory());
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

// fopen with the path in the encoding the system takes: on Windows UTF-16, since an 8-bit path is
// read in the code page, which cannot spell every name.
FILE *openForReading(const QString &path)
{
#ifdef _WIN32
    return ::_wfopen(reinterpret_cast<const wchar_t *>(path.utf16()), L"rb");
#else
    return std::fopen(QFile::encodeName(path).constData(), "rb");
#endif
}
} // namespace

QImage decodePng(const QString &path)
{
    std::unique_ptr<FILE, FileCloser> file(openForReading(path));
    if (!file)
        gfx::throwFileError(gfx::FileAction::Open, path, QString::fromLocal8Bit(std::strerror(errno)));

    const bool defaultEncoding = !declaresColourEncoding(file.get());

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
        refuse(path, QCoreApplication::translate("PngDecode",
                                                 "the picture is %1 x %2 pixels, more than a tileset may be "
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
    else if (defaultEncoding)
        finishEightBitDirect(image, out, path);
    else
        finishEightBit(image, out, path);
    return out;
}

} // namespace gfx
