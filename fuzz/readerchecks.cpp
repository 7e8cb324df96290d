#include "fuzz/readerchecks.h"

#include "fuzz/checksupport.h"
#include "fuzz/scratchfile.h"
#include "background/compositionfile.h"
#include "background/fragments.h"
#include "graphics/bmpcheck.h"
#include "graphics/bmpindexed.h"
#include "graphics/bmprgb.h"
#include "graphics/canvas.h"
#include "graphics/error.h"
#include "graphics/pictures.h"
#include "graphics/pngdecode.h"
#include "level/model/bmpblit.h"
#include "level/model/levelfile.h"
#include "level/model/levelrender.h"
#include "level/model/levelstate.h"
#include "level/model/phonekeys.h"
#include "workspace/objectfiles.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace fuzz {

namespace {

// A copy of the first `size` bytes in a buffer of exactly that size, so that a sanitizer sees a
// read past its end, which the spare capacity of a QByteArray would hide.
class ExactPrefix {
public:
    ExactPrefix(const QByteArray &bytes, qsizetype size)
        : m_data(std::make_unique<char[]>(size_t(std::max<qsizetype>(size, 1))))
    {
        std::copy_n(bytes.constData(), size, m_data.get());
        m_bytes = QByteArray::fromRawData(m_data.get(), size);
    }
    const QByteArray &bytes() const { return m_bytes; }

private:
    std::unique_ptr<char[]> m_data;
    QByteArray m_bytes;
};

// What every decoded picture handed to the editors must be: opaque, in the surface format,
// of a positive size.
QString surfaceProblem(const QImage &picture, const QString &reader)
{
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return reader + QStringLiteral(" returned an empty picture instead of refusing the file");
    if (picture.format() != QImage::Format_RGB32)
        return reader + QStringLiteral(" returned a picture in format %1, not the surface format").arg(picture.format());
    return QString();
}

// The picture Qt's own BMP reader makes of the bytes, as an independent opinion on plain
// true-colour files; null when it refuses them.
QImage readByQt(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    return picture.isNull() ? picture : picture.convertToFormat(QImage::Format_RGB32);
}

struct Drawn {
    QSize size;
    QString refusal;
};

Drawn drawFast(QImage &surface, QPoint at, const QString &path)
{
    try {
        return {level::drawPictureFile(surface, at, path), QString()};
    } catch (const gfx::Error &failure) {
        return {QSize(), failure.message()};
    }
}

// Where the blit check draws a picture of `picture` size on a canvas of `canvas` size, chosen by
// the input's last bytes: straddling the top-left corner, straddling the bottom-right corner,
// near the top-left inside, or anywhere from 256 pixels before the canvas to 256 behind it
// (mostly clipped or wholly outside).
QPoint drawingPosition(const QByteArray &input, QSize picture, QSize canvas)
{
    if (input.size() < 4)
        return QPoint(0, 0);
    const auto *end = reinterpret_cast<const uchar *>(input.constData()) + input.size() - 4;
    const int w = std::max(picture.width(), 0), h = std::max(picture.height(), 0);
    switch (end[3] % 4) {
    case 0:
        return QPoint(-w / 2, -h / 2);
    case 1:
        return QPoint(canvas.width() - w / 2, canvas.height() - h / 2);
    case 2:
        return QPoint(end[0] % 64, end[1] % 64);
    default:
        constexpr int margin = 256;
        return QPoint(qFromLittleEndian<quint16>(end) % (canvas.width() + 2 * margin) - margin,
                      end[2] * (canvas.height() + 2 * margin) / 256 - margin);
    }
}

// Ends of the file header, the old 12-byte header, the 40-byte header, its colour masks and the
// two long headers: the header check is given starts of the file cut at each of them.
constexpr qsizetype headerCuts[] = {2, 14, 18, 26, 54, 66, 122, 138};

} // namespace

EntryPoint entryPoint(const QString &name)
{
    static const struct {
        QString name;
        EntryPoint run;
    } targets[] = {
        {QStringLiteral("bmp"), checkBmpReaders},
        {QStringLiteral("bmp_blit"), checkBmpBlit},
        {QStringLiteral("png"), checkPngDecoder},
        {QStringLiteral("objectkind"), checkObjectKind},
        {QStringLiteral("pictures"), checkPictureLoading},
        {QStringLiteral("levelfile"), checkLevelFile},
        {QStringLiteral("composition"), checkCompositionFile},
        {QStringLiteral("levelpack"), checkLevelPack},
        {QStringLiteral("world"), checkWorldFile},
    };
    for (const auto &target : targets)
        if (target.name == name)
            return target.run;
    return nullptr;
}

QString checkBmpReaders(const QByteArray &input)
{
    const qint64 fileSize = input.size();
    const QString problem = gfx::bmpProblem(input);

    // The header check must read nothing beyond the start of the file it is given, however
    // short, and must accept the headers of every file the whole check accepts.
    for (const qsizetype cut : headerCuts)
        if (cut < fileSize)
            gfx::bmpHeaderProblem(ExactPrefix(input, cut).bytes(), fileSize);
    const QString headerProblem = gfx::bmpHeaderProblem(input, fileSize);
    if (problem.isEmpty() && !headerProblem.isEmpty())
        return QStringLiteral("the header check refuses a file the whole check accepts: ") + headerProblem;

    const QString path = ScratchFile::write(QStringLiteral("bmp"), input);
    const Loaded loaded = loadWith([&] { return gfx::loadBmp(path); });
    if (!loaded.refusal.isEmpty() && !loaded.refusal.startsWith(QLatin1String("Bitmap image is not valid")))
        return QStringLiteral("the general reader refused with an unexpected message: ") + loaded.refusal;
    if (loaded.refusal.isEmpty()) {
        if (!problem.isEmpty())
            return QStringLiteral("the general reader decoded a file the check refuses: ") + problem;
        if (const QString p = surfaceProblem(loaded.picture, QStringLiteral("the general reader")); !p.isEmpty())
            return p;
    }
    if (!problem.isEmpty())
        return QString();

    // The decoders are given the bytes themselves as well, without the general reader's copy.
    try {
        if (const std::optional<QImage> indexed = gfx::decodeIndexedBmp(input, path))
            if (indexed->format() != QImage::Format_Indexed8 || indexed->colorCount() == 0)
                return QStringLiteral("the palette decoder returned a picture without a palette");
    } catch (const gfx::Error &) {
    }
    const std::optional<QImage> rgb = gfx::decodeRgbBmp(input);
    if (!rgb)
        return QString();
    if (!loaded.refusal.isEmpty())
        return QStringLiteral("the true-colour decoder reads a file the general reader refuses: ") + loaded.refusal;
    if (const QString d = firstDifference(*rgb, loaded.picture); !d.isEmpty())
        return QStringLiteral("the true-colour decoder and the general reader differ: ") + d;
    if (const QImage byQt = readByQt(input); !byQt.isNull())
        if (const QString d = firstDifference(*rgb, byQt); !d.isEmpty())
            return QStringLiteral("the true-colour decoder and Qt's BMP reader differ: ") + d;
    return QString();
}

QString checkBmpBlit(const QByteArray &input)
{
    // Two surfaces the size of the level canvas, kept between inputs: only the rectangle the
    // last picture was drawn on is reset, and a comparison of the whole surfaces after every
    // input shows a pixel set anywhere else. Plain row copies keep that cheap: the fuzzer
    // traces every comparison of an instrumented per-pixel loop.
    static QImage fast = [] {
        QImage surface(921, 649, QImage::Format_RGB32);
        surface.fill(qRgb(1, 2, 3));
        return surface;
    }();
    static const QImage background = fast.copy();
    static QImage general = fast.copy();
    static QRect drawn;
    for (QImage *surface : {&fast, &general})
        for (int y = drawn.top(); y <= drawn.bottom(); ++y)
            std::memcpy(surface->scanLine(y) + drawn.left() * sizeof(QRgb),
                        background.constScanLine(y) + drawn.left() * sizeof(QRgb), size_t(drawn.width()) * sizeof(QRgb));
    drawn = QRect();

    const QString path = ScratchFile::write(QStringLiteral("bmp"), input);
    const Loaded byGeneral = loadWith([&] { return gfx::loadPicture(path); });
    const QPoint at = drawingPosition(input, byGeneral.picture.size(), fast.size());
    if (byGeneral.refusal.isEmpty()) {
        gfx::Canvas(general).Draw(at.x(), at.y(), byGeneral.picture);
        drawn = QRect(at, byGeneral.picture.size()) & fast.rect();
    }
    const Drawn byFast = drawFast(fast, at, path);

    if (byFast.refusal.isEmpty() != byGeneral.refusal.isEmpty())
        return QStringLiteral("the fast drawer %1 a file the general reader %2 (%3)")
            .arg(byFast.refusal.isEmpty() ? QStringLiteral("draws") : QStringLiteral("refuses"),
                 byGeneral.refusal.isEmpty() ? QStringLiteral("decodes") : QStringLiteral("refuses"),
                 byFast.refusal + byGeneral.refusal);
    if (byGeneral.refusal.isEmpty() && byFast.size != byGeneral.picture.size())
        return QStringLiteral("the fast drawer reports %1 x %2, the general reader %3 x %4")
            .arg(byFast.size.width())
            .arg(byFast.size.height())
            .arg(byGeneral.picture.width())
            .arg(byGeneral.picture.height());
    if (const QString d = firstDifference(fast, general); !d.isEmpty())
        return QStringLiteral("drawn at (%1, %2), the fast drawer and the general reader differ: %3")
            .arg(at.x())
            .arg(at.y())
            .arg(d);
    return QString();
}

QString checkPngDecoder(const QByteArray &input)
{
    const QString path = ScratchFile::write(QStringLiteral("png"), input);
    const Loaded decoded = loadWith([&] { return gfx::decodePng(path); });
    if (!decoded.refusal.isEmpty())
        return QString();
    if (const QString p = surfaceProblem(decoded.picture, QStringLiteral("the PNG decoder")); !p.isEmpty())
        return p;
    const qint64 width = decoded.picture.width(), height = decoded.picture.height();
    if (width > gfx::maxPngSide || height > gfx::maxPngSide || width * height * 4 > gfx::maxPngBytes)
        return QStringLiteral("the PNG decoder accepted %1 x %2 pixels, beyond its limits").arg(width).arg(height);

    // A decoded file starts with the signature and the header chunk, whose size it keeps.
    static const QByteArray start = QByteArrayLiteral("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR");
    if (input.size() < 24 || !input.startsWith(start))
        return QStringLiteral("the PNG decoder accepted a file without a PNG signature and header");
    const quint32 declaredWidth = qFromBigEndian<quint32>(input.constData() + 16);
    const quint32 declaredHeight = qFromBigEndian<quint32>(input.constData() + 20);
    if (declaredWidth != width || declaredHeight != height)
        return QStringLiteral("the PNG decoder made %1 x %2 pixels of a file declaring %3 x %4")
            .arg(width)
            .arg(height)
            .arg(declaredWidth)
            .arg(declaredHeight);
    return QString();
}

QString checkObjectKind(const QByteArray &input)
{
    const QString path = ScratchFile::write(QStringLiteral("bvt"), input);
    QString kind;
    try {
        kind = ws::readObjectKind(path);
    } catch (const gfx::Error &failure) {
        return QStringLiteral("a readable file was refused: ") + failure.message();
    }

    // The kind is the text before the first CR or LF, and no more than its first 4096 bytes.
    constexpr qsizetype longestLine = 4096;
    qsizetype end = 0;
    while (end < input.size() && end < longestLine && input[end] != '\r' && input[end] != '\n')
        ++end;
    const QString expected = QString::fromUtf8(input.constData(), end);
    if (kind != expected)
        return QStringLiteral("read the first line as \"%1\" instead of \"%2\"").arg(kind.left(80), expected.left(80));
    return QString();
}

QString checkPictureLoading(const QByteArray &input)
{
    for (const QString &extension : {QStringLiteral("bmp"), QStringLiteral("ico"), QStringLiteral("png")}) {
        const QString path = ScratchFile::write(extension, input);
        const Loaded loaded = loadWith([&] { return gfx::loadPicture(path); });
        if (loaded.refusal.isEmpty())
            if (const QString p = surfaceProblem(loaded.picture, QStringLiteral("loading a .") + extension); !p.isEmpty())
                return p;
        if (extension != QLatin1String("bmp"))
            continue;
        // A .bmp file reads the same whether it is loaded by its extension or as a bitmap.
        const Loaded asBitmap = loadWith([&] { return gfx::loadBmp(path); });
        if (loaded.refusal.isEmpty() != asBitmap.refusal.isEmpty())
            return QStringLiteral("loading by extension and as a bitmap disagree: ") + loaded.refusal + asBitmap.refusal;
        if (loaded.refusal.isEmpty())
            if (const QString d = firstDifference(loaded.picture, asBitmap.picture); !d.isEmpty())
                return QStringLiteral("loading by extension and as a bitmap differ: ") + d;
    }
    return QString();
}
} // namespace fuzz

