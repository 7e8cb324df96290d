// Decoding of tileset PNGs: a sample suite of good and broken files, pictures made here, and
// files that must be refused before any allocation.
#include "graphics/pngdecode.h"
#include "support/pngfiles.h"
#include "support/testsupport.h"
#include "graphics/error.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QtEndian>
#include <QTest>

#include <png.h>
#include <zlib.h>

#include <cmath>
#include <cstring>

namespace {

const QString suiteDir = QStringLiteral(BREVANTO_TESTDATA "/pngsuite");

double toLinear(double v)
{
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double toSrgb(double v)
{
    return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}

// Qt's reading of a suite file as 16-bit samples with straight alpha. Qt shifts the channels of
// 16-bit RGB pictures that carry a transparent colour key, so those are read without the key,
// and the key is applied here: pixels of exactly that colour become transparent.
QImage qtPicture(const QString &path)
{
    const QByteArray bytes = testsupport::readFile(path);
    const QByteArray header = pngfiles::chunkData(bytes, "IHDR");
    const QByteArray key = pngfiles::chunkData(bytes, "tRNS");
    const bool keyedRgb16 = header.size() == 13 && header[8] == 16 && header[9] == 2 && key.size() == 6;
    QImage picture = QImage::fromData(keyedRgb16 ? pngfiles::withoutChunk(bytes, "tRNS") : bytes, "png")
                         .convertToFormat(QImage::Format_RGBA64);
    if (keyedRgb16) {
        const auto sample = [&key](int i) { return qFromBigEndian<quint16>(key.constData() + 2 * i); };
        for (int y = 0; y < picture.height(); ++y) {
            auto *row = reinterpret_cast<QRgba64 *>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                if (row[x].red() == sample(0) && row[x].green() == sample(1) && row[x].blue() == sample(2))
                    row[x].setAlpha(0);
        }
    }
    return picture;
}

// Linear light of a sample under the transfer function of the colour space Qt derives from the
// file's gamma (none means sRGB).
double linearLight(const QColorSpace &space, double v)
{
    if (!space.isValid())
        return toLinear(v);
    switch (space.transferFunction()) {
    case QColorSpace::TransferFunction::Linear:
        return v;
    case QColorSpace::TransferFunction::Gamma:
        return std::pow(v, double(space.gamma()));
    default:
        return toLinear(v);
    }
}

// What the decoder should give, worked out from Qt's own reading: Qt leaves the samples as
// stored and describes the file's gamma with a colour space, while the decoder turns them into
// sRGB. So the reference takes each sample to linear light through that transfer function,
// composites over white there (as the decoder does: its white is an sRGB colour, composited in
// linear light) and encodes the result for the screen, all in double precision.
// The encoding is given twice, because the decoder's 8-bit path encodes with a plain 2.2 power
// where the exact sRGB curve has its linear toe; the two differ by up to 8 levels near black
// (1/255 of linear light is 13 in sRGB, 21 with the power). A decoded sample must lie within
// one level of the range the two encodings span.
struct Reference {
    QImage exact; // the sRGB curve
    QImage power; // the 2.2 power
};

Reference reference(const QString &path)
{
    const QImage qt = qtPicture(path);
    const QColorSpace space = qt.colorSpace();
    Reference out{QImage(qt.size(), QImage::Format_RGB32), QImage(qt.size(), QImage::Format_RGB32)};
    for (int y = 0; y < qt.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgba64 *>(qt.constScanLine(y));
        for (int x = 0; x < qt.width(); ++x) {
            const double a = row[x].alpha() / 65535.0;
            auto over = [&](quint16 c, auto encode) {
                return int(std::lround(255 * encode(a * linearLight(space, c / 65535.0) + (1 - a))));
            };
            auto exact = [](double v) { return toSrgb(v); };
            auto power = [](double v) { return std::pow(v, 1 / 2.2); };
            out.exact.setPixel(x, y, qRgb(over(row[x].red(), exact), over(row[x].green(), exact),
                                          over(row[x].blue(), exact)));
            out.power.setPixel(x, y, qRgb(over(row[x].red(), power), over(row[x].green(), power),
                                          over(row[x].blue(), power)));
        }
    }
    return out;
}

// How far, at worst, a decoded channel lies outside the range the two encodings span.
int largestExcess(const QImage &decoded, const Reference &expected)
{
    int largest = 0;
    for (int y = 0; y < decoded.height(); ++y)
        for (int x = 0; x < decoded.width(); ++x) {
            const QRgb d = decoded.pixel(x, y), e = expected.exact.pixel(x, y), p = expected.power.pixel(x, y);
            for (int shift : {16, 8, 0}) {
                auto channel = [shift](QRgb rgb) { return int(rgb >> shift) & 0xff; };
                const int low = std::min(channel(e), channel(p)), high = std::max(channel(e), channel(p));
                largest = std::max({largest, low - channel(d), channel(d) - high});
            }
        }
    return largest;
}

// The decoder's own reading of a file, composited over white by the decoder itself.
QImage decodersOwnCompositing(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, name.constData()))
        return QImage();
    image.format = PNG_FORMAT_RGB;
    QImage rgb(int(image.width), int(image.height), QImage::Format_RGB888);
    const png_color white{255, 255, 255};
    const bool done = png_image_finish_read(&image, &white, rgb.bits(), png_int_32(rgb.bytesPerLine()), nullptr);
    png_image_free(&image);
    return done ? rgb.convertToFormat(QImage::Format_RGB32) : QImage();
}

// A PNG stream with a chunk inserted right after its header chunk.
QByteArray withChunkAfterHeader(const QByteArray &png, const char *type, const QByteArray &data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(data.size()), chunk.data());
    const QByteArray body = QByteArray(type, 4) + data;
    chunk += body;
    QByteArray crc(4, '\0');
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))), crc.data());
    chunk += crc;
    const qsizetype afterHeader = 8 + 8 + 13 + 4;
    return png.left(afterHeader) + chunk + png.mid(afterHeader);
}

// Every pair of 8-bit sample and alpha, in each channel (blue runs the other way).
QImage everySampleAndAlpha()
{
    QImage picture(256, 256, QImage::Format_ARGB32);
    for (int alpha = 0; alpha < 256; ++alpha)
        for (int sample = 0; sample < 256; ++sample)
            picture.setPixel(sample, alpha, qRgba(sample, sample ^ 0x5a, 255 - sample, alpha));
    return picture;
}

QString decodeFailure(const QString &path)
{
    try {
        gfx::decodePng(path);
    } catch (const gfx::Error &e) {
        return e.message();
    }
    return QString();
}

} // namespace

class TestPng : public QObject {
    Q_OBJECT
private slots:
    void suiteGoodFiles_data();
    void suiteGoodFiles();
    void suiteBrokenFiles_data();
    void suiteBrokenFiles();
    void transparencyBecomesWhite();
    void badFiles_data();
    void badFiles();
    void sizeLimits_data();
    void sizeLimits();
    void eightBitFilesMatchTheDecodersOwnCompositing_data();
    void eightBitFilesMatchTheDecodersOwnCompositing();
};

void TestPng::suiteGoodFiles_data()
{
    QTest::addColumn<QString>("path");
    const QStringList files = QDir(suiteDir).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    QVERIFY2(!files.isEmpty(), qPrintable(suiteDir));
    for (const QString &name : files)
        if (!name.startsWith(QLatin1Char('x')))
            QTest::newRow(qPrintable(name)) << QDir(suiteDir).filePath(name);
}

void TestPng::suiteGoodFiles()
{
    QFETCH(QString, path);
    const QImage ours = gfx::decodePng(path);
    const Reference expected = reference(path);
    QCOMPARE(ours.size(), expected.exact.size());
    QVERIFY(!ours.hasAlphaChannel());
    const int excess = largestExcess(ours, expected);
    QVERIFY2(excess <= 1, qPrintable(QStringLiteral("off by %1 levels").arg(excess)));
}

// 8-bit files come out exactly as the decoder composites them over white itself, whichever way
// the decode takes: every sample and alpha pair, with and without a colour encoding of the
// file's own, and every 8-bit file of the suite.
void TestPng::eightBitFilesMatchTheDecodersOwnCompositing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("contents"); // written to `path` first when not empty

    QByteArray made;
    {
        QBuffer buffer(&made);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(everySampleAndAlpha().save(&buffer, "PNG"));
    }
    QVERIFY(pngfiles::chunkData(made, "gAMA").isNull());
    QByteArray gamma(4, '\0');
    qToBigEndian(quint32(100000), gamma.data()); // linear samples
    QByteArray intent(1, '\0');
    QTest::newRow("every sample and alpha") << QStringLiteral("all.png") << made;
    QTest::newRow("every sample and alpha, linear gamma")
        << QStringLiteral("gamma.png") << withChunkAfterHeader(made, "gAMA", gamma);
    QTest::newRow("every sample and alpha, sRGB intent")
        << QStringLiteral("srgb.png") << withChunkAfterHeader(made, "sRGB", intent);

    const QStringList files = QDir(suiteDir).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    for (const QString &name : files) {
        const QString path = QDir(suiteDir).filePath(name);
        const QByteArray header = pngfiles::chunkData(testsupport::readFile(path), "IHDR");
        if (!name.startsWith(QLatin1Char('x')) && header.size() == 13 && header[8] <= 8)
            QTest::newRow(qPrintable(name)) << path << QByteArray();
    }
}

void TestPng::eightBitFilesMatchTheDecodersOwnCompositing()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, contents);
    testsupport::TempWorkspace ws;
    if (!contents.isEmpty()) {
        path = ws.file(QStringLiteral("images/") + path);
        QVERIFY(testsupport::writeFile(path, contents));
    }
    const QImage expected = decodersOwnCompositing(path);
    QVERIFY(!expected.isNull());
    const QImage ours = gfx::decodePng(path);
    QCOMPARE(ours.format(), QImage::Format_RGB32);
    QCOMPARE(ours.size(), expected.size());
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x)
            if (ours.pixel(x, y) != expected.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 is %3, the decoder gives %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(ours.pixel(x, y), 8, 16)
                                     .arg(expected.pixel(x, y), 8, 16)));
}

void TestPng::suiteBrokenFiles_data()
{
    QTest::addColumn<QString>("path");
    const QStringList files = QDir(suiteDir).entryList({QStringLiteral("x*.png")}, QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    for (const QString &name : files)
        QTest::newRow(qPrintable(name)) << QDir(suiteDir).filePath(name);
}

void TestPng::suiteBrokenFiles()
{
    QFETCH(QString, path);
    const QString message = decodeFailure(path);
    const QString prefix = QStringLiteral("Cannot decode PNG file \"%1\": ").arg(path);
    QVERIFY2(message.startsWith(prefix), qPrintable(message));
    QVERIFY2(message.size() > prefix.size(), qPrintable(message)); // the decoder's own reason
}

void TestPng::transparencyBecomesWhite()
{
    testsupport::TempWorkspace ws;
    QImage picture(4, 2, QImage::Format_ARGB32);
    picture.fill(qRgba(10, 20, 30, 255));
    picture.setPixel(1, 0, qRgba(200, 0, 0, 0));  // fully transparent red
    picture.setPixel(2, 0, qRgba(0, 0, 0, 0));    // fully transparent black
    picture.setPixel(3, 1, qRgba(0, 0, 255, 255));
    const QString path = ws.file(QStringLiteral("images/alpha.png"));
    QVERIFY(pngfiles::writePng(path, picture));

    const QImage decoded = gfx::decodePng(path);
    QCOMPARE(decoded.size(), QSize(4, 2));
    QCOMPARE(decoded.pixel(0, 0), qRgb(10, 20, 30));
    QCOMPARE(decoded.pixel(1, 0), qRgb(255, 255, 255));
    QCOMPARE(decoded.pixel(2, 0), qRgb(255, 255, 255));
    QCOMPARE(decoded.pixel(3, 1), qRgb(0, 0, 255));

    // An opaque picture comes through unchanged.
    const QImage pattern = testsupport::patternPicture(33, 17);
    QVERIFY(pngfiles::writePng(path, pattern));
    QCOMPARE(gfx::decodePng(path), pattern.convertToFormat(gfx::decodePng(path).format()));
}

void TestPng::badFiles_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
    QTest::addColumn<QString>("reason");   // start of the message after the path

    QByteArray whole;
    {
        testsupport::TempWorkspace ws;
        const QString path = ws.file(QStringLiteral("p.png"));
        pngfiles::writePng(path, testsupport::patternPicture(64, 64));
        whole = testsupport::readFile(path);
    }
    QByteArray corrupt = whole;
    corrupt[whole.size() / 2] = char(corrupt[whole.size() / 2] ^ 0x55);

    QTest::newRow("missing file") << QByteArray() << QStringLiteral("Cannot open file");
    QTest::newRow("not a PNG") << QByteArray("fon\r\n") << QStringLiteral("Cannot decode PNG file");
    QTest::newRow("empty file") << QByteArray("", 0) << QStringLiteral("Cannot decode PNG file");
    QTest::newRow("truncated") << whole.left(whole.size() / 2) << QStringLiteral("Cannot decode PNG file");
    QTest::newRow("corrupt data") << corrupt << QStringLiteral("Cannot decode PNG file");
}

void TestPng::badFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    testsupport::TempWorkspace ws;
    const QString path = ws.file(QStringLiteral("images/bad.png"));
    if (!bytes.isNull())
        QVERIFY(testsupport::writeFile(path, bytes));
    const QString message = decodeFailure(path);
    QVERIFY2(message.startsWith(reason + QStringLiteral(" \"") + path + QStringLiteral("\": ")),
             qPrintable(message));
}

void TestPng::sizeLimits_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("refusal"); // part of the message; empty when the file decodes
    const QString ours = QStringLiteral("more than a tileset may be");
    QTest::newRow("wider than 16384") << QSize(16385, 1) << QStringLiteral("16385 x 1 pixels, ") + ours;
    QTest::newRow("higher than 16384") << QSize(1, 16385) << QStringLiteral("1 x 16385 pixels, ") + ours;
    QTest::newRow("over 256 MiB decoded") << QSize(9000, 9000) << QStringLiteral("9000 x 9000 pixels, ") + ours;
    // The decoder's own header check comes first for sizes no PNG may have.
    QTest::newRow("beyond the decoder's limits") << QSize(2000000000, 2000000000) << QStringLiteral("\": ");
    QTest::newRow("16384 wide is fine") << QSize(16384, 1) << QString();
}

void TestPng::sizeLimits()
{
    QFETCH(QSize, size);
    QFETCH(QString, refusal);
    testsupport::TempWorkspace ws;
    const QString path = ws.file(QStringLiteral("images/big.png"));
    if (!refusal.isEmpty()) {
        // Only the header is real: a decoder that allocated before checking would fail later
        // with a different message, or not at all.
        QVERIFY(testsupport::writeFile(path, pngfiles::pngWithHeader(quint32(size.width()), quint32(size.height()))));
        const QString message = decodeFailure(path);
        QVERIFY2(message.startsWith(QStringLiteral("Cannot decode PNG file \"%1\": ").arg(path)), qPrintable(message));
        QVERIFY2(message.contains(refusal), qPrintable(message));
    } else {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(qRgb(1, 2, 3));
        QVERIFY(pngfiles::writePng(path, picture));
        const QImage decoded = gfx::decodePng(path);
        QCOMPARE(decoded.size(), size);
        QCOMPARE(decoded.pixel(size.width() - 1, 0), qRgb(1, 2, 3));
    }
}

QTEST_GUILESS_MAIN(TestPng)
#include "test_png.moc"
