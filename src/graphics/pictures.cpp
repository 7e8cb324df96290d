#include "graphics/pictures.h"

#include "graphics/bmpcheck.h"
#include "graphics/bmpindexed.h"
#include "graphics/bmprgb.h"
#include "graphics/bmpwrite.h"
#include "graphics/canvas.h"
#include "graphics/error.h"
#include "graphics/wholefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace gfx {

namespace {

// Lays a 32-bit picture with alpha over white in its own memory. Each pixel becomes what
// QPainter gives for it drawn over white (its premultiplied colour plus the white that shows
// through, 255 - alpha, in each channel), without the second picture that drawing would need.
void composeOverWhite(QImage &image)
{
    const bool premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            line[x] = (premultiplied ? pixel : qPremultiply(pixel)) + (255 - qAlpha(pixel)) * 0x01010101u;
        }
    }
    image.reinterpretAsFormat(QImage::Format_RGB32);
}

// Transparent parts of a picture show the white of a blank control. A picture is never held
// twice where it can be helped: 32-bit pictures are composed in place.
QImage toSurfaceFormat(QImage image)
{
    if (!image.hasAlphaChannel())
        return std::move(image).convertToFormat(QImage::Format_RGB32);
    if (image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_ARGB32_Premultiplied) {
        composeOverWhite(image);
        return image;
    }
    QImage result = whitePicture(image.width(), image.height());
    QPainter painter(&result);
    painter.drawImage(0, 0, image);
    return result;
}

QByteArray readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throwFileError(FileAction::Open, path, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throwFileError(FileAction::Read, path, file.errorString());
    return bytes;
}

QImage readWithQt(const QByteArray &bytes, const QString &path, const char *format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        throw Error(QCoreApplication::translate("Pictures", "Cannot decode picture \"%1\": %2")
                        .arg(path, reader.errorString()));
    return toSurfaceFormat(std::move(image));
}

// The first read of a BMP file: all its headers, and the whole of a small file.
constexpr qint64 bmpHeadSize = 64 * 1024;

// Reads a BMP file. A plain true-colour picture larger than the first read goes from the file
// straight into the picture, which is returned; any other file is read whole into `bytes` and
// nothing is returned. A file whose headers are refused is read whole too, so that it is
// refused exactly as before. A streamed picture equal to `likely` shares its memory.
std::optional<QImage> readBmpFile(const QString &path, QByteArray &bytes, const QImage &likely = QImage())
{
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            throwFileError(FileAction::Open, path, file.errorString());
        const qint64 size = file.size();
        bytes = file.read(std::min(size, bmpHeadSize));
        if (file.error() != QFileDevice::NoError)
            throwFileError(FileAction::Read, path, file.errorString());
        if (bytes.size() == size)
            return std::nullopt;
        if (bmpHeaderProblem(bytes, size).isEmpty())
            if (std::optional<QImage> picture = readRgbBmp(file, bytes, size, likely))
                return picture;
    }
    bytes = readWholeFile(path);
    return std::nullopt;
}

// Decodes the bytes of a BMP file that has passed bmpProblem.
QImage decodeCheckedBmp(const QByteArray &bytes, const QString &path)
{
    // Palette pictures are decoded here, so that pixels their data leaves unset and palettes
    // cut short by the pixel data come out the same on every reading.
    if (const std::optional<QImage> indexed = decodeIndexedBmp(bytes, path))
        return toSurfaceFormat(*indexed);
    // Plain 24 and 32-bit pictures, the ones this program writes among them, go straight from
    // the file's bytes into an opaque picture.
    if (std::optional<QImage> rgb = decodeRgbBmp(bytes))
        return *std::move(rgb);
    return readWithQt(bytes, path, "bmp");
}

} // namespace

QImage loadPicture(const QString &path)
{
    return reloadPicture(path, QImage());
}

QImage reloadPicture(const QString &path, const QImage &written)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("wmf") || extension == QLatin1String("emf"))
        throw Error(QCoreApplication::translate("Pictures",
                                                "Cannot load picture \"%1\": .%2 pictures are not decodable on this "
                                                "platform")
                        .arg(path, extension));
    if (extension != QLatin1String("bmp") && extension != QLatin1String("ico")
        && extension != QLatin1String("png"))
        throw Error(QCoreApplication::translate("Pictures",
                                                "Cannot load picture \"%1\": unknown picture file extension \".%2\"")
                        .arg(path, extension));

    if (extension == QLatin1String("bmp")) {
        QByteArray bytes;
        if (std::optional<QImage> picture = readBmpFile(path, bytes, written))
            return *std::move(picture);
        const QString problem = bmpProblem(bytes);
        if (!problem.isEmpty())
            throw Error(
                QCoreApplication::translate("Pictures", "Cannot decode picture \"%1\": %2").arg(path, problem));
        return decodeCheckedBmp(bytes, path);
    }
    return readWithQt(readWholeFile(path), path, extension.toLatin1().constData());
}

QImage loadBmp(const QString &path)
{
    QByteArray bytes;
    if (std::optional<QImage> picture = readBmpFile(path, bytes))
        return *std::move(picture);
    const QString problem = bmpProblem(bytes);
    if (!problem.isEmpty())
        throw Error(
            QCoreApplication::translate("Pictures", "Bitmap image is not valid: \"%1\" (%2)").arg(path, problem));
    try {
        return decodeCheckedBmp(bytes, path);
    } catch (const Error &failure) {
        throw Error(QCoreApplication::translate("Pictures", "Bitmap image is not valid: %1").arg(failure.message()));
    }
}

namespace {

// The picture in the format the writer takes; throws when it cannot be written as a BMP.
QImage writablePicture(const QImage &picture, const QString &path)
{
    if (picture.isNull())
        throwFileError(FileAction::Write, path, QCoreApplication::translate("Pictures", "the picture is empty"));
    // Pictures of other formats are converted; RGB32 ones are used as they are.
    QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    if (!bmp::fitsBmpFile(rgb))
        throwFileError(FileAction::Write, path,
                       QCoreApplication::translate("Pictures", "the picture is too large for a BMP file"));
    return rgb;
}

} // namespace

void saveBmp(const QImage &picture, const QString &path)
{
    const QImage rgb = writablePicture(picture, path);
    writeWholeFile(path, [&rgb](QIODevice &file) { return bmp::writeBmp24(rgb, file); });
}

void saveScratchBmp(const QImage &picture, const QString &path)
{
    const QImage rgb = writablePicture(picture, path);
    writeWholeFile(path, [&rgb](QIODevice &file) { return bmp::writeBmp24(rgb, file); }, Durability::Scratch);
}

void savePng(const QImage &picture, const QString &path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture))
        throwFileError(FileAction::Write, path, writer.errorString());
    writeWholeFile(path, bytes);
}

} // namespace gfx
