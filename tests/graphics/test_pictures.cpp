/*
 * Tests gfx's picture loading and BMP writing against the suite folders g, b and q, and against
 * BMP files built byte by byte in the anonymous namespace. The helpers build indexed and
 * true-colour files, patch little-endian fields, read bytes through Qt's general BMP reader for
 * comparison, and force failures. glibc heap perturbing exposes pixels taken from unwritten
 * memory, and a file size limit makes writes fail part-way. Most tests write into a
 * testsupport::TempWorkspace, call gfx::loadPicture or a writer, then compare pixels with an
 * expected QImage or the gfx::Error message with an exact text or prefix. Each _data slot fills a
 * table whose rows Qt Test feeds one at a time to the slot of the same name.
 */
#include "graphics/bmpcheck.h"
#include "graphics/bmpformat.h"
#include "graphics/bmprgb.h"
#include "graphics/bmprows.h"
#include "graphics/error.h"
#include "graphics/pictures.h"

#include "support/testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QTest>

#include <csignal>
#include <malloc.h>
#include <sys/resource.h>
#include <vector>

namespace {

// BREVANTO_TESTDATA is joined at compile time with the literal that follows it, so `relative` such
// as "g/pal8.bmp" names one file below the suite folder.
QString suite(const QString &relative)
{
    return QStringLiteral(BREVANTO_TESTDATA "/bmpsuite/") + relative;
}

// Gives bare file names, sorted by name, of the .bmp files directly in one folder. A missing
// folder gives an empty list, so the _data slots check the list first; otherwise a test with zero
// rows would pass silently.
QStringList suiteFiles(const QString &folder)
{
    return QDir(suite(folder)).entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
}

// Largest difference of any colour channel between two pictures of the same size.
int largestDifference(const QImage &a, const QImage &b)
{
    // Alpha is not compared. `b` is read at `a`'s coordinates, so callers compare the sizes first.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// Returns an empty string when loading succeeds, so one comparison covers both outcomes. Only
// gfx::Error is caught; any other exception escapes and ends the test.
QString loadError(const QString &path)
{
    try {
        gfx::loadPicture(path);
    } catch (const gfx::Error &error) {
        return error.message();
    }
    return QString();
}

// The buffer writes straight into `bytes`, so once the writer has finished, the array holds the
// whole encoded file.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

// Low byte first, as BMP stores its fields: 0x1234 appends 0x34, then 0x12.
void appendLe16(QByteArray &bytes, quint16 value)
{
    bytes.append(char(value & 0xff)).append(char(value >> 8));
}

// Low half first, so 40 becomes the bytes 28 00 00 00.
void appendLe32(QByteArray &bytes, quint32 value)
{
    appendLe16(bytes, quint16(value & 0xffff));
    appendLe16(bytes, quint16(value >> 16));
}

// A BMP with a 40-byte header, the given palette (no unused room) and pixel data as given.
QByteArray indexedBmp(QSize size, int bitCount, quint32 compression, const QList<QRgb> &palette,
                      const QByteArray &data)
{
    // 14-byte file header, 40-byte info header, then 4 bytes per palette entry; the four-colour
    // fixture palette gives 14 + 40 + 16 = 70.
    const quint32 dataOffset = 14 + 40 + 4 * quint32(palette.size());
    QByteArray bytes("BM");
    // The file size field covers the headers, the palette and the data.
    appendLe32(bytes, dataOffset + quint32(data.size()));
    appendLe32(bytes, 0);
    appendLe32(bytes, dataOffset);
    // The info header starts here. The positive height makes the data describe the bottom row
    // first.
    appendLe32(bytes, 40);
    appendLe32(bytes, quint32(size.width()));
    appendLe32(bytes, quint32(size.height()));
    appendLe16(bytes, 1);
    appendLe16(bytes, quint16(bitCount));
    // In BMP, 0 is uncompressed, 1 is 8-bit run-length and 2 is 4-bit run-length, which is how the
    // tests below pick it.
    appendLe32(bytes, compression);
    // The image size equals the data length, so run-length data of any length is described
    // exactly.
    appendLe32(bytes, quint32(data.size()));
    appendLe32(bytes, 2835);
    appendLe32(bytes, 2835);
    // Colours used equals the palette length. This tells a reader where the palette ends and that
    // an index of that count or more is beyond it.
    appendLe32(bytes, quint32(palette.size()));
    appendLe32(bytes, 0);
    for (const QRgb colour : palette) {
        // Palette entries are stored blue, green, red, then a reserved zero byte.
        bytes.append(char(qBlue(colour))).append(char(qGreen(colour))).append(char(qRed(colour)));
        bytes.append('\0');
    }
    return bytes + data;
}

// Colour 0 is a green that no run below writes, so pixels the data skips stand out.
const QList<QRgb> fixturePalette = {qRgb(10, 200, 30), qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};

// The picture whose rows (top row first) hold the given palette indices, one hex digit a pixel.
QImage fromIndexRows(const QStringList &rows)
{
    // The width comes from the first row, and every row must be as long. RGB32 is the format
    // loadPicture is tested to give.
    QImage picture(int(rows.first().size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, fixturePalette[rows[y].mid(x, 1).toInt(nullptr, 16)]);
    return picture;
}

quint32 le32At(const QByteArray &bytes, qsizetype at)
{
    // The top byte is widened to 32 bits before the shift, so a value of 0x80 or more does not
    // shift into an int's sign bit.
    return quint8(bytes[at]) | quint8(bytes[at + 1]) << 8 | quint8(bytes[at + 2]) << 16 | quint32(quint8(bytes[at + 3])) << 24;
}

// Overwrites four existing bytes, low byte first; bytes `at` to `at + 3` must already exist.
void setLe32At(QByteArray &bytes, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (8 * i));
}

// Palette colour 0 of a file with a 40-byte or longer header, read from its bytes.
QRgb firstPaletteColour(const QByteArray &bytes)
{
    // The palette begins right after the info header, whose length is the field at offset 14. A
    // 40-byte header puts colour 0 at 14 + 40 = 54, and the entry is stored blue, green, red.
    const qsizetype at = 14 + le32At(bytes, 14);
    return qRgb(quint8(bytes[at + 2]), quint8(bytes[at + 1]), quint8(bytes[at]));
}

// Reads a picture while glibc fills fresh and freed heap blocks with a pattern derived from
// `fill`, so pixels taken from memory the decoder never wrote differ between two readings.
QImage loadWithHeapFill(const QString &path, int fill)
{
    // With a nonzero value, glibc sets freshly allocated bytes to the complement of its low byte
    // and freed bytes to the low byte itself. Two readings with different fills therefore differ
    // wherever the decoder kept unwritten memory.
    mallopt(M_PERTURB, fill);
    // The destructor turns perturbing off even when loadPicture throws, so the fill never reaches
    // later tests.
    struct Restore {
        ~Restore() { mallopt(M_PERTURB, 0); }
    } restore;
    return gfx::loadPicture(path);
}

QString writeTemp(const testsupport::TempWorkspace &workspace, const QByteArray &bytes)
{
    // Every call in a workspace uses the same name, so a later call overwrites an earlier file. On
    // failure the empty path makes the following load fail with a message other than the one the
    // test expects.
    const QString path = workspace.file(QStringLiteral("fixture.bmp"));
    return testsupport::writeFile(path, bytes) ? path : QString();
}

// Makes writes past `bytes` fail (EFBIG) while it lives, as a full disk does.
class FileSizeLimit {
public:
    // The old limits and signal disposition are saved before any change, so the destructor can put
    // back exactly what was there.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // By default, exceeding RLIMIT_FSIZE raises SIGXFSZ and kills the process; ignoring it
        // makes the write fail with EFBIG instead.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered and the hard limit is kept, so the destructor may raise
        // it again.
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restoring the limit first and the handler second means no write can meet the low limit while
    // the default handler is back.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    // The limits in force when the object was made.
    rlimit m_old{};
    // The SIGXFSZ disposition in force when the object was made.
    void (*m_oldHandler)(int) = nullptr;
};


// How a hand-made true-colour BMP stores its pixels.
struct TrueColourLayout {
    // Only 24 and 32 are handled: trueColourBmp writes three colour bytes per pixel, plus a fourth
    // for 32.
    int bitCount = 24;
    // Stored as a negative height, with the top row first.
    bool topDown = false;
    // At least 40; each byte beyond 40 is written as junk.
    quint32 headerSize = 40;
    quint32 compression = 0; // 3: bit fields; with a 40-byte header the standard masks follow it
    int gap = 0;             // unused bytes between the headers and the pixel data
};

// `picture` stored uncompressed, built byte by byte so that the test depends on no writer. Bytes
// a reader must ignore hold junk: the row padding, the fourth byte of 32-bit pixels and, in
// longer headers, the colour masks and the rest.
QByteArray trueColourBmp(const QImage &picture, const TrueColourLayout &layout)
{
    const int w = picture.width(), h = picture.height();
    // Rows are padded to whole 32-bit words. Width 7 at 24 bits gives (168 + 31) / 32 * 4 = 24
    // bytes: 21 for the pixels and 3 of padding.
    const int stride = (w * layout.bitCount + 31) / 32 * 4;
    // Only with a 40-byte header are the masks written as a separate 12-byte block after it.
    const bool masksFollow = layout.compression == 3 && layout.headerSize == 40;
    // For example, compression 3 with a 40-byte header and a gap of 2 puts the pixels at 14 + 40 +
    // 12 + 2 = 68.
    const quint32 dataOffset = 14 + layout.headerSize + (masksFollow ? 12 : 0) + quint32(layout.gap);
    QByteArray bytes("BM");
    appendLe32(bytes, dataOffset + quint32(stride * h));
    appendLe32(bytes, 0);
    appendLe32(bytes, dataOffset);
    appendLe32(bytes, layout.headerSize);
    appendLe32(bytes, quint32(w));
    // A top-down height is stored in two's complement; -5 becomes 0xFFFFFFFB.
    appendLe32(bytes, quint32(layout.topDown ? -h : h));
    appendLe16(bytes, 1);
    appendLe16(bytes, quint16(layout.bitCount));
    appendLe32(bytes, layout.compression);
    appendLe32(bytes, quint32(stride * h));
    // The two resolutions differ, so a reader that swapped or mixed them would not match.
    appendLe32(bytes, 3780);
    appendLe32(bytes, 1000);
    // Colours used and important colours are zero: the file has no palette.
    appendLe32(bytes, 0);
    appendLe32(bytes, 0);
    if (masksFollow)
        for (const quint32 mask : {0xff0000u, 0xff00u, 0xffu})
            appendLe32(bytes, mask);
    for (quint32 i = 40; i < layout.headerSize; ++i)
        bytes.append(char(0x5a + i));
    bytes.append(QByteArray(layout.gap, '\x77'));
    // `stored` counts rows in file order; bottom-up files store picture row h - 1 first.
    for (int stored = 0; stored < h; ++stored) {
        const int y = layout.topDown ? stored : h - 1 - stored;
        QByteArray row;
        for (int x = 0; x < w; ++x) {
            const QRgb p = picture.pixel(x, y);
            row.append(char(qBlue(p))).append(char(qGreen(p))).append(char(qRed(p)));
            // The fourth byte varies with x and y, so a reader that kept it as alpha would give
            // different pixels.
            if (layout.bitCount == 32)
                row.append(char(x * 37 + y * 11 + 1));
        }
        // Each row is padded to the stride with 0xab.
        bytes.append(row.leftJustified(stride, '\xab'));
    }
    return bytes;
}

// What the general reader makes of a BMP file, for comparison with the fast decoder.
QImage readByGeneralReader(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    // With detection off, Qt's BMP plugin handles the bytes whatever they contain.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// Checks that the fast decoder takes the file at `path` and that loading it gives what the general
// reader makes of it: the same size, format, pixels and resolution.
void compareFastWithGeneralReader(const QString &path)
{
    const QByteArray bytes = testsupport::readFile(path);
    // Both checks are preconditions: the comparison is only meant for files the fast decoder
    // actually takes.
    QVERIFY(gfx::bmpProblem(bytes).isEmpty());
    QVERIFY(gfx::decodeRgbBmp(bytes).has_value());
    const QImage general = readByGeneralReader(bytes);
    QVERIFY(!general.isNull());
    // The general reader's output must be opaque, otherwise converting it to RGB32 below would not
    // match a plain decode.
    QVERIFY(!general.hasAlphaChannel());
    // A QVERIFY failure in this helper returns only from the helper, so callers check
    // QTest::currentTestFailed before going on.
    const QImage loaded = gfx::loadPicture(path);
    QCOMPARE(loaded.format(), QImage::Format_RGB32);
    // RGB32 conversion puts both pictures into one format before comparing pixels.
    QCOMPARE(loaded, general.convertToFormat(QImage::Format_RGB32));
    // The resolution must carry over as well as the pixels.
    QCOMPARE(loaded.dotsPerMeterX(), general.dotsPerMeterX());
    QCOMPARE(loaded.dotsPerMeterY(), general.dotsPerMeterY());
}

} // namespace

// Each data-driven test is a pair: Qt Test first calls the _data slot to fill a table, then calls
// the test slot once per row, with QFETCH reading that row's columns.
class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void goodSuiteFilesDecode_data();
    void goodSuiteFilesDecode();
    void encodingsOfOnePictureAgree_data();
    void encodingsOfOnePictureAgree();
    void knownPixels();
    void badSuiteFilesAreRefused_data();
    void badSuiteFilesAreRefused();
    void questionableSuiteFilesDecodeOrFailCleanly_data();
    void questionableSuiteFilesDecodeOrFailCleanly();
    void readingTwiceGivesTheSamePixels_data();
    void readingTwiceGivesTheSamePixels();
    void skippedPixelsShowPaletteColourZero_data();
    void skippedPixelsShowPaletteColourZero();
    void runLengthData_data();
    void runLengthData();
    void malformedIndexedDataIsRefused_data();
    void malformedIndexedDataIsRefused();
    void shortPixelRowsAreRefused_data();
    void shortPixelRowsAreRefused();
    void invalidColourMasksAreRefused_data();
    void invalidColourMasksAreRefused();
    void damagedFilesFailCleanly_data();
    void damagedFilesFailCleanly();
    void loadErrors_data();
    void loadErrors();
    void loadsIconAndPng_data();
    void loadsIconAndPng();
    void transparentPartsTurnWhite();
    void fastDecoderTakesPlainTrueColourFiles_data();
    void fastDecoderTakesPlainTrueColourFiles();
    void fastDecoderMatchesGeneralReaderOnSuite_data();
    void fastDecoderMatchesGeneralReaderOnSuite();
    void fastDecoderMatchesGeneralReaderOnHandMadeFiles_data();
    void fastDecoderMatchesGeneralReaderOnHandMadeFiles();
    void fastDecoderKeepsTheAllocationLimit();
    void pixelLayoutPlacesEveryRow_data();
    void pixelLayoutPlacesEveryRow();
    void writtenFileHasTheWritersLayout();
    void rowConversions_data();
    void rowConversions();
    void saveBmpWritesA24BitFile_data();
    void saveBmpWritesA24BitFile();
    void saveBmpRoundTripsAs24Bit();
    void saveBmpReplacesAnEarlierFile();
    void saveBmpFailureNamesTheFile_data();
    void saveBmpFailureNamesTheFile();
    void failedWriteKeepsTheEarlierFile();
    void bothWritersReplaceInOneStep_data();
    void bothWritersReplaceInOneStep();
    void largeFileCutShortIsRefused();
    void reloadSharesOnlyAnUnchangedPicture_data();
    void reloadSharesOnlyAnUnchangedPicture();
};

void TestPictures::goodSuiteFilesDecode_data()
{
    QTest::addColumn<QString>("file");
    // Guards against an empty or missing folder, which would give no rows and pass silently.
    QVERIFY(!suiteFiles(QStringLiteral("g")).isEmpty());
    for (const QString &name : suiteFiles(QStringLiteral("g")))
        QTest::newRow(qPrintable(name)) << suite(QStringLiteral("g/") + name);
}

void TestPictures::goodSuiteFilesDecode()
{
    QFETCH(QString, file);
    QImage picture;
    // Catching turns a load error into a failure that shows its message, instead of an uncaught
    // exception.
    try {
        picture = gfx::loadPicture(file);
    } catch (const gfx::Error &error) {
        QFAIL(qPrintable(error.message()));
    }
    QCOMPARE(picture.format(), QImage::Format_RGB32);
    // The suite's good pictures must come out within these sizes; a wrong width or height from a
    // header field shows here.
    QVERIFY(picture.width() >= 124 && picture.width() <= 127);
    QVERIFY(picture.height() >= 32 && picture.height() <= 64);
}

// Files that store the same pixels in different layouts (bottom-up, top-down, run-length,
// other header versions, bit fields) must decode to the same picture; reduced-precision copies
// must stay close to the 24-bit one.
void TestPictures::encodingsOfOnePictureAgree_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<int>("tolerance");
    // The 8-bit palette and 24-bit files serve as references for the other encodings.
    const QString pal8 = QStringLiteral("g/pal8.bmp");
    const QString rgb24 = QStringLiteral("g/rgb24.bmp");
    for (const char *name : {"pal8-0", "pal8os2", "pal8rle", "pal8topdown", "pal8v4", "pal8v5"})
        QTest::newRow(name) << QStringLiteral("g/%1.bmp").arg(QLatin1String(name)) << pal8 << 0;
    QTest::newRow("pal4rle") << QStringLiteral("g/pal4rle.bmp") << QStringLiteral("g/pal4.bmp") << 0;
    // Older headers whose palette is shorter than the bit count allows, the pixel data following
    // right behind it.
    QTest::newRow("pal8os2sp") << QStringLiteral("q/pal8os2sp.bmp") << pal8 << 0;
    QTest::newRow("pal8os2-hs") << QStringLiteral("q/pal8os2-hs.bmp") << pal8 << 0;
    QTest::newRow("pal1wb") << QStringLiteral("g/pal1wb.bmp") << QStringLiteral("g/pal1.bmp") << 0;
    for (const char *name : {"rgb24pal", "rgb32", "rgb32bf", "rgb32bfdef"})
        QTest::newRow(name) << QStringLiteral("g/%1.bmp").arg(QLatin1String(name)) << rgb24 << 0;
    QTest::newRow("rgb16bfdef") << QStringLiteral("g/rgb16bfdef.bmp") << QStringLiteral("g/rgb16.bmp") << 0;
    QTest::newRow("rgb16-565pal") << QStringLiteral("g/rgb16-565pal.bmp") << QStringLiteral("g/rgb16-565.bmp") << 0;
    // A tolerance is the largest channel difference allowed; 0 demands identical pixels.
    QTest::newRow("rgb16 near rgb24") << QStringLiteral("g/rgb16.bmp") << rgb24 << 10;
    QTest::newRow("rgb16-565 near rgb24") << QStringLiteral("g/rgb16-565.bmp") << rgb24 << 10;
    QTest::newRow("pal8 near rgb24") << pal8 << rgb24 << 51;
}

void TestPictures::encodingsOfOnePictureAgree()
{
    QFETCH(QString, file);
    QFETCH(QString, reference);
    QFETCH(int, tolerance);
    // Both files go through the same loader, so the test compares decodings with each other, not
    // with Qt's reader.
    const QImage picture = gfx::loadPicture(suite(file));
    const QImage expected = gfx::loadPicture(suite(reference));
    QCOMPARE(picture.size(), expected.size());
    // The difference is computed again only to print it when the check fails.
    QVERIFY2(largestDifference(picture, expected) <= tolerance,
             qPrintable(QString::number(largestDifference(picture, expected))));
}

void TestPictures::knownPixels()
{
    // The suite's picture starts with a red corner; the black-and-white one with white.
    QCOMPARE(gfx::loadPicture(suite(QStringLiteral("g/rgb24.bmp"))).pixel(0, 0), 0xffff0000u);
    QCOMPARE(gfx::loadPicture(suite(QStringLiteral("g/pal8.bmp"))).pixel(0, 0), 0xffff0000u);
    QCOMPARE(gfx::loadPicture(suite(QStringLiteral("g/pal1.bmp"))).pixel(0, 0), 0xffffffffu);

    // Grey-scale palette files must give pixels whose red, green and blue are equal everywhere.
    for (const char *name : {"g/pal4gs.bmp", "g/pal8gs.bmp"}) {
        const QImage picture = gfx::loadPicture(suite(QLatin1String(name)));
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                QVERIFY2(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p), name);
            }
    }
    // The one-bit files must use exactly two distinct colours across the whole picture.
    for (const char *name : {"g/pal1.bmp", "g/pal1bg.bmp"}) {
        const QImage picture = gfx::loadPicture(suite(QLatin1String(name)));
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                colours.insert(picture.pixel(x, y));
        QVERIFY2(colours.size() == 2, name);
    }
}

void TestPictures::badSuiteFilesAreRefused_data()
{
    QTest::addColumn<QString>("file");
    // Same empty-folder guard as for the good files.
    QVERIFY(!suiteFiles(QStringLiteral("b")).isEmpty());
    for (const QString &name : suiteFiles(QStringLiteral("b")))
        QTest::newRow(qPrintable(name)) << suite(QStringLiteral("b/") + name);
}

void TestPictures::badSuiteFilesAreRefused()
{
    QFETCH(QString, file);
    const QString message = loadError(file);
    QVERIFY2(!message.isEmpty(), "decoded a bad file");
    // The message must name the file in double quotes, so a user can tell which file was refused.
    QVERIFY2(message.contains(QLatin1Char('"') + file + QLatin1Char('"')), qPrintable(message));
}

void TestPictures::questionableSuiteFilesDecodeOrFailCleanly_data()
{
    QTest::addColumn<QString>("file");
    QVERIFY(!suiteFiles(QStringLiteral("q")).isEmpty());
    for (const QString &name : suiteFiles(QStringLiteral("q")))
        QTest::newRow(qPrintable(name)) << suite(QStringLiteral("q/") + name);
}

// A questionable file may either decode or fail; what matters is that it does one of them
// properly.
void TestPictures::questionableSuiteFilesDecodeOrFailCleanly()
{
    QFETCH(QString, file);
    try {
        const QImage picture = gfx::loadPicture(file);
        QCOMPARE(picture.format(), QImage::Format_RGB32);
        // Any of these files that decodes must come out at 127 by 64.
        QCOMPARE(picture.size(), QSize(127, 64));
    } catch (const gfx::Error &error) {
        QVERIFY2(error.message().contains(file), qPrintable(error.message()));
    }
}

// Every file that decodes gives the same pixels however the heap was filled before.
void TestPictures::readingTwiceGivesTheSamePixels_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &folder : {QStringLiteral("g"), QStringLiteral("q")})
        for (const QString &name : suiteFiles(folder))
            QTest::newRow(qPrintable(folder + QLatin1Char('/') + name)) << suite(folder + QLatin1Char('/') + name);
}

// Files that fail must fail the same way with and without the heap fill; files that load must give
// identical pixels under both fills and under the normal heap.
void TestPictures::readingTwiceGivesTheSamePixels()
{
    QFETCH(QString, file);
    QImage first;
    try {
        first = loadWithHeapFill(file, 0x11);
    } catch (const gfx::Error &error) {
        // Compares against a load without the fill, so the error does not depend on heap contents
        // either.
        QCOMPARE(loadError(file), error.message());
        return;
    }
    // 0x11 and 0xa6 differ in every bit, so a pixel read from unwritten memory cannot match in
    // both readings.
    QCOMPARE(loadWithHeapFill(file, 0xa6), first);
    QCOMPARE(gfx::loadPicture(file), first);
}

// The suite's run-length files that skip pixels (with deltas, ends of line or an early end of
// the picture) hold the pixels of their uncompressed twin wherever they set any; every other
// pixel shows palette colour 0, which the twin does not use.
void TestPictures::skippedPixelsShowPaletteColourZero_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("twin");
    QTest::newRow("pal8rletrns") << QStringLiteral("q/pal8rletrns.bmp") << QStringLiteral("g/pal8.bmp");
    QTest::newRow("pal8rlecut") << QStringLiteral("q/pal8rlecut.bmp") << QStringLiteral("g/pal8.bmp");
    QTest::newRow("pal4rletrns") << QStringLiteral("q/pal4rletrns.bmp") << QStringLiteral("g/pal4.bmp");
    QTest::newRow("pal4rlecut") << QStringLiteral("q/pal4rlecut.bmp") << QStringLiteral("g/pal4.bmp");
}

void TestPictures::skippedPixelsShowPaletteColourZero()
{
    QFETCH(QString, file);
    QFETCH(QString, twin);
    // Colour 0 is read from the file's own palette rather than assumed, since these files bring
    // their own palettes.
    const QRgb colourZero = firstPaletteColour(testsupport::readFile(suite(file)));
    // With the heap filled, a skipped pixel taken from memory instead of set to colour 0 would be
    // caught by the classification below.
    const QImage picture = loadWithHeapFill(suite(file), 0x3c);
    const QImage expected = gfx::loadPicture(suite(twin));
    QCOMPARE(picture.size(), expected.size());
    int skipped = 0, set = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // The twin never uses colour 0; without this, a correctly set pixel could be
            // miscounted as skipped.
            QVERIFY(expected.pixel(x, y) != colourZero);
            // Each pixel is either skipped (colour 0) or matches the twin; anything else fails
            // with its coordinates and value as hex.
            if (picture.pixel(x, y) == colourZero)
                ++skipped;
            else if (picture.pixel(x, y) == expected.pixel(x, y))
                ++set;
            else
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 is %3").arg(x).arg(y).arg(picture.pixel(x, y), 8, 16)));
        }
    // Both counts must be positive, so the file really skips pixels and really sets some.
    QVERIFY(skipped > 0);
    QVERIFY(set > 0);
}

// Small run-length pictures with the fixture palette; rows of palette indices are listed top row
// first, while the data stores the bottom row first.
void TestPictures::runLengthData_data()
{
    QTest::addColumn<int>("bitCount");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("rows");
    // Traced bottom row first: 04 01 sets four pixels of index 1 (1111); 00 00 ends the line; 02
    // 02 and 02 03 give 2233; 00 00 ends the line; 04 03 gives the top row 3333; 00 01 ends the
    // picture.
    QTest::newRow("8-bit runs and ends of line")
        << 8 << QByteArray::fromHex("0401 0000 02020203 0000 0403 0001") << QStringLiteral("3333 2233 1111");
    QTest::newRow("8-bit absolute runs with and without a padding byte")
        << 8 << QByteArray::fromHex("0003 010203 00 0102 0000 0004 03020100 0000 0401 0001")
        << QStringLiteral("1111 3210 1232");
    // 01 01 sets pixel 0 of the bottom row to 1; the delta 00 02 02 01 moves right 2 and up 1, to
    // column 3 of the middle row; 01 02 sets it to 2; every other pixel keeps colour 0.
    QTest::newRow("delta skips pixels")
        << 8 << QByteArray::fromHex("0101 0002 0201 0102 0001") << QStringLiteral("0000 0002 1000");
    QTest::newRow("delta to the end of the row")
        << 8 << QByteArray::fromHex("0002 0400 0000 0101 0001") << QStringLiteral("0000 1000 0000");
    QTest::newRow("rows and picture ended early")
        << 8 << QByteArray::fromHex("0201 0000 0402 0000 0001") << QStringLiteral("0000 2222 1100");
    QTest::newRow("end of picture right away") << 8 << QByteArray::fromHex("0001") << QStringLiteral("0000 0000 0000");
    QTest::newRow("4-bit runs alternate the high and low nibble")
        << 4 << QByteArray::fromHex("0312 0000 0431 0001") << QStringLiteral("0000 3131 1210");
    // 01 1f asks for one pixel, so only the high nibble 1 is used; the low nibble f, which would
    // be beyond the palette, is never looked at.
    QTest::newRow("4-bit run of one pixel ignores the low nibble")
        << 4 << QByteArray::fromHex("01 1f 0001") << QStringLiteral("0000 0000 1000");
    QTest::newRow("4-bit absolute runs of odd length, padded to a word")
        << 4 << QByteArray::fromHex("0003 1238 0312 0000 0005 32112f 00 0130 0001")
        << QStringLiteral("000000 321123 123121");
}

void TestPictures::runLengthData()
{
    QFETCH(int, bitCount);
    QFETCH(QByteArray, data);
    QFETCH(QString, rows);
    const QStringList indexRows = rows.split(QLatin1Char(' '));
    testsupport::TempWorkspace workspace;
    // The picture size is read off the expected rows: four characters by three rows for most
    // cases.
    const QSize size(int(indexRows.first().size()), int(indexRows.size()));
    // Compression 1 is used for 8-bit data and 2 for 4-bit data, matching the bit count.
    const QString path = writeTemp(workspace, indexedBmp(size, bitCount, bitCount == 8 ? 1 : 2, fixturePalette, data));
    // Any pixel the data does not set must show colour 0 and not leftover heap bytes, which the
    // 0x77 fill would expose.
    QCOMPARE(loadWithHeapFill(path, 0x77), fromIndexRows(indexRows));
}

void TestPictures::malformedIndexedDataIsRefused_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("reason");
    // Builds a run-length file with the fixture palette, 4 by 3 unless a size is given.
    const auto rle = [](int bitCount, const char *hex, QSize size = QSize(4, 3)) {
        return indexedBmp(size, bitCount, bitCount == 8 ? 1 : 2, fixturePalette, QByteArray::fromHex(hex));
    };
    const QString outside = QStringLiteral("compressed pixel data runs outside the picture");
    const QString cut = QStringLiteral("compressed pixel data is cut short");
    const QString badIndex = QStringLiteral("colour index beyond the palette");
    QTest::newRow("run past the end of its row") << rle(8, "0501 0001") << outside;
    QTest::newRow("run after a full row") << rle(8, "0401 0101 0001") << outside;
    QTest::newRow("absolute run past the end of its row") << rle(8, "0005 0101010101 00 0001") << outside;
    QTest::newRow("delta past the end of the row") << rle(8, "0002 0500 0001") << outside;
    // On a 3-row picture, moving up 4 from the bottom row leaves the picture.
    QTest::newRow("delta past the top") << rle(8, "0002 0004 0001") << outside;
    // Three ends of line move the cursor above the top row, so the run that follows has no row to
    // go to.
    QTest::newRow("run above the top row") << rle(8, "0000 0000 0000 0101 0001") << outside;
    QTest::newRow("4-bit run past the end of its row") << rle(4, "0511 0001") << outside;
    // 01 04 asks for one pixel of index 4, but the fixture palette has only indices 0 to 3.
    QTest::newRow("8-bit index beyond the palette") << rle(8, "0104 0001") << badIndex;
    QTest::newRow("8-bit absolute index beyond the palette") << rle(8, "0003 0102ff 00 0001") << badIndex;
    QTest::newRow("4-bit low nibble beyond the palette") << rle(4, "0214 0001") << badIndex;
    QTest::newRow("4-bit absolute nibble beyond the palette") << rle(4, "0003 1280 0001") << badIndex;
    QTest::newRow("no end mark") << rle(8, "0401") << cut;
    // An end of line followed by nothing still lacks the end-of-picture mark.
    QTest::newRow("end of line as the last word") << rle(8, "0401 0000") << cut;
    QTest::newRow("absolute run cut short") << rle(8, "0004 0102") << cut;
    QTest::newRow("padding byte missing") << rle(8, "0003 010203") << cut;
    QTest::newRow("delta cut short") << rle(8, "0002 01") << cut;
    QTest::newRow("no palette") << indexedBmp(QSize(4, 3), 8, 1, {}, QByteArray::fromHex("0001"))
                                << QStringLiteral("the picture has no palette");
    // A 2 by 1 uncompressed 8-bit row: indices 01 and 04, then two padding bytes to fill the
    // 4-byte row; index 4 is beyond the palette.
    QTest::newRow("uncompressed index beyond the palette")
        << indexedBmp(QSize(2, 1), 8, 0, fixturePalette, QByteArray::fromHex("01040000")) << badIndex;
    QTest::newRow("4-bit compression on an 8-bit picture") << indexedBmp(QSize(4, 3), 8, 2, fixturePalette, QByteArray::fromHex("0001"))
                                                           << QStringLiteral("unsupported compression 2 for 8-bit pictures");
    // A few bytes that would unpack into gigabytes of skipped pixels.
    QTest::newRow("huge picture of skipped pixels") << rle(8, "0001", QSize(60000, 60000))
                                                    << QStringLiteral("the picture is too large to decode");
}

void TestPictures::malformedIndexedDataIsRefused()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, reason);
    testsupport::TempWorkspace workspace;
    const QString path = writeTemp(workspace, file);
    // The message must match exactly: fixed prefix, quoted path, then the reason.
    QCOMPARE(loadError(path), QStringLiteral("Cannot decode picture \"%1\": %2").arg(path, reason));
}

// Uncompressed rows that end beyond the file are refused even when the size fields of the file
// agree with its length.
void TestPictures::shortPixelRowsAreRefused_data()
{
    QTest::addColumn<QString>("file");
    // pal8os2 has an older header without an image size field, which the patching below allows
    // for.
    for (const char *name : {"rgb24", "rgb32", "rgb16-565", "rgb32bf", "pal8", "pal4", "pal1", "pal8os2"})
        QTest::newRow(name) << suite(QStringLiteral("g/%1.bmp").arg(QLatin1String(name)));
}

void TestPictures::shortPixelRowsAreRefused()
{
    QFETCH(QString, file);
    QByteArray bytes = testsupport::readFile(file);
    // Dropping 3 bytes leaves the last stored row short.
    bytes.chop(3);
    // The file size field is patched to the new length, so it cannot be what gives the fault away.
    setLe32At(bytes, 2, quint32(bytes.size()));
    // The image size field at offset 34 exists only in headers of 40 bytes or more; zero there
    // gives the decoder no stored size to compare with.
    if (le32At(bytes, 14) >= 40)
        setLe32At(bytes, 34, 0);
    testsupport::TempWorkspace workspace;
    const QString path = writeTemp(workspace, bytes);
    QCOMPARE(loadError(path), QStringLiteral("Cannot decode picture \"%1\": the pixel data lies outside the file").arg(path));
}

void TestPictures::invalidColourMasksAreRefused_data()
{
    QTest::addColumn<QList<quint32>>("masks");
    QTest::addColumn<bool>("valid");
    // The valid rows show that a load succeeds once the masks are acceptable, so the invalid rows
    // fail only because of their masks.
    QTest::newRow("5-6-5") << QList<quint32>{0xf800, 0x07e0, 0x001f} << true;
    QTest::newRow("single bits") << QList<quint32>{0x4, 0x2, 0x1} << true;
    QTest::newRow("empty red mask") << QList<quint32>{0, 0x07e0, 0x001f} << false;
    QTest::newRow("empty blue mask") << QList<quint32>{0xf800, 0x07e0, 0} << false;
    // 0xf400 has a hole between its bits, so the red bits are not contiguous.
    QTest::newRow("split mask") << QList<quint32>{0xf000 | 0x0400, 0x03e0, 0x001f} << false;
    // Green 0x0fe0 shares bit 0x0800 with red 0xf800.
    QTest::newRow("overlapping masks") << QList<quint32>{0xf800, 0x0fe0, 0x001f} << false;
    // 0x1f0000 lies beyond the 16 bits a pixel of this file has.
    QTest::newRow("mask beyond the pixel") << QList<quint32>{0x1f0000, 0x07e0, 0x001f} << false;
    QTest::newRow("top bit") << QList<quint32>{0x80000000, 0x07e0, 0x001f} << false;
    QTest::newRow("all bits") << QList<quint32>{0xffffffff, 0, 0} << false;
}

void TestPictures::invalidColourMasksAreRefused()
{
    QFETCH(QList<quint32>, masks);
    QFETCH(bool, valid);
    QByteArray bytes = testsupport::readFile(suite(QStringLiteral("g/rgb16-565.bmp")));
    // Offset 54 is 14 + 40, the first byte after the 40 standard header bytes, where this file's
    // red, green and blue masks lie in turn.
    for (int i = 0; i < 3; ++i)
        setLe32At(bytes, 54 + 4 * i, masks[i]);
    testsupport::TempWorkspace workspace;
    const QString path = writeTemp(workspace, bytes);
    if (valid)
        QCOMPARE(loadError(path), QString());
    else
        QCOMPARE(loadError(path), QStringLiteral("Cannot decode picture \"%1\": invalid colour masks").arg(path));
}

void TestPictures::damagedFilesFailCleanly_data()
{
    QTest::addColumn<QString>("file");
    for (const char *name : {"pal8rle", "pal4rle", "pal8os2", "rgb16-565", "pal1", "rgb24"})
        QTest::newRow(name) << suite(QStringLiteral("g/%1.bmp").arg(QLatin1String(name)));
}

// Every cut-short copy of a good file is refused; a copy with any header byte overwritten
// decodes or is refused, and nothing else escapes.
void TestPictures::damagedFilesFailCleanly()
{
    QFETCH(QString, file);
    // The file must exist and be non-empty, or the loops below would test nothing.
    const QByteArray good = testsupport::readFile(file);
    QVERIFY(!good.isEmpty());
    testsupport::TempWorkspace workspace;
    const QString path = workspace.file(QStringLiteral("damaged.bmp"));

    // Lengths go 0, 4, …, 116, 120, then 2119, 4118 and on, in steps of 1999. This covers every
    // header cut closely and the pixel data more sparsely; no length reaches the full file.
    for (qsizetype length = 0; length < good.size(); length += length < 120 ? 4 : 1999) {
        QVERIFY(testsupport::writeFile(path, good.left(length)));
        QVERIFY2(!loadError(path).isEmpty(), qPrintable(QStringLiteral("decoded %1 bytes").arg(length)));
    }
    // The first 58 bytes cover the file header, a 40-byte info header and the first palette or
    // mask bytes; each is set to 0 and to 0xff in turn.
    for (qsizetype at = 0; at < 58 && at < good.size(); ++at) {
        for (const char value : {'\x00', '\xff'}) {
            QByteArray damaged = good;
            damaged[at] = value;
            QVERIFY(testsupport::writeFile(path, damaged));
            // Any outcome other than a decode or a gfx::Error, such as a crash or another
            // exception type, fails the test.
            try {
                gfx::loadPicture(path);
            } catch (const gfx::Error &) {
            }
        }
    }
}

void TestPictures::loadErrors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected"); // with %1 for the full path
    const QByteArray png = encoded(testsupport::patternPicture(4, 4), "png");
    // A null content means the file is not written at all.
    QTest::newRow("missing file") << QStringLiteral("qwer.bmp") << QByteArray()
                                  << QStringLiteral("Cannot open file \"%1\": No such file or directory");
    // The extension is matched case-insensitively, as the upper-case EMF row below checks.
    QTest::newRow("windows metafile") << QStringLiteral("a.wmf") << QByteArray("x")
                                      << QStringLiteral("Cannot load picture \"%1\": .wmf pictures are not decodable on this platform");
    QTest::newRow("enhanced metafile, upper case") << QStringLiteral("a.EMF") << QByteArray("x")
                                      << QStringLiteral("Cannot load picture \"%1\": .emf pictures are not decodable on this platform");
    QTest::newRow("unknown extension") << QStringLiteral("a.txt") << QByteArray("x")
                                       << QStringLiteral("Cannot load picture \"%1\": unknown picture file extension \".txt\"");
    // A file without an extension is refused by name even though its content is a valid PNG; its
    // extension is reported as ".".
    QTest::newRow("no extension") << QStringLiteral("picture") << png
                                  << QStringLiteral("Cannot load picture \"%1\": unknown picture file extension \".\"");
    QTest::newRow("garbage bmp") << QStringLiteral("a.bmp") << QByteArray("garbage, not a picture")
                                 << QStringLiteral("Cannot decode picture \"%1\": not a BMP file");
    // QByteArray("") is empty but not null, so this row writes an empty file rather than none.
    QTest::newRow("empty bmp") << QStringLiteral("a.bmp") << QByteArray("")
                               << QStringLiteral("Cannot decode picture \"%1\": not a BMP file");
    QTest::newRow("png named bmp") << QStringLiteral("a.bmp") << png
                                   << QStringLiteral("Cannot decode picture \"%1\": not a BMP file");
    // Only the prefix is fixed, since the reason text here comes from the PNG and ICO decoders.
    QTest::newRow("truncated png") << QStringLiteral("a.png") << png.left(png.size() / 2)
                                   << QStringLiteral("Cannot decode picture \"%1\":");
    QTest::newRow("garbage ico") << QStringLiteral("a.ico") << QByteArray(64, '\x7f')
                                 << QStringLiteral("Cannot decode picture \"%1\":");
}

void TestPictures::loadErrors()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    testsupport::TempWorkspace workspace;
    const QString path = workspace.file(name);
    // Only the null content of the missing-file row skips the write.
    if (!content.isNull())
        QVERIFY(testsupport::writeFile(path, content));
    const QString message = loadError(path);
    // `expected` is a prefix with the full path put in for %1.
    QVERIFY2(message.startsWith(expected.arg(path)), qPrintable(message));
}

void TestPictures::loadsIconAndPng_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("png") << QStringLiteral("a.png") << QByteArray("png");
    QTest::newRow("ico") << QStringLiteral("a.ico") << QByteArray("ico");
    QTest::newRow("upper-case extension") << QStringLiteral("A.PNG") << QByteArray("png");
}

void TestPictures::loadsIconAndPng()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    testsupport::TempWorkspace workspace;
    const QImage pattern = testsupport::patternPicture(32, 32);
    // Both formats are lossless, so decoding must give back the pattern exactly.
    QVERIFY(testsupport::writeFile(workspace.file(name), encoded(pattern, format.constData())));
    const QImage picture = gfx::loadPicture(workspace.file(name));
    QCOMPARE(picture.format(), QImage::Format_RGB32);
    QCOMPARE(picture, pattern);
}

void TestPictures::transparentPartsTurnWhite()
{
    testsupport::TempWorkspace workspace;
    QImage glass(3, 1, QImage::Format_ARGB32);
    glass.setPixel(0, 0, qRgba(10, 20, 30, 255));
    // A fully transparent pixel must come out white.
    glass.setPixel(1, 0, qRgba(0, 0, 0, 0));
    glass.setPixel(2, 0, qRgba(0, 0, 0, 128));
    QVERIFY(testsupport::writeFile(workspace.file(QStringLiteral("g.png")), encoded(glass, "png")));
    const QImage picture = gfx::loadPicture(workspace.file(QStringLiteral("g.png")));
    QCOMPARE(picture.pixel(0, 0), qRgb(10, 20, 30));
    QCOMPARE(picture.pixel(1, 0), qRgb(255, 255, 255));
    // Half-transparent black over white: 255 × (255 − 128) / 255 = 127; one step either way is
    // allowed for rounding.
    QVERIFY(qAbs(qRed(picture.pixel(2, 0)) - 127) <= 1);
}

// The fast decoder takes the plain 24 and 32-bit files and leaves every file whose pixels need
// masks, scaling, alpha or decompression to the general reader.
// The layout the one header parser gives says where each picture row lies in the file: the
// bytes found there are that row's pixels, whatever the row order, header or padding.
void TestPictures::pixelLayoutPlacesEveryRow_data()
{
    QTest::addColumn<int>("bitCount");
    QTest::addColumn<bool>("topDown");
    QTest::addColumn<quint32>("headerSize");
    QTest::addColumn<quint32>("compression");
    QTest::addColumn<int>("gap");
    QTest::newRow("24 bits, bottom-up") << 24 << false << 40u << 0u << 0;
    QTest::newRow("24 bits, top-down, gap") << 24 << true << 40u << 0u << 6;
    QTest::newRow("24 bits, long header") << 24 << false << 124u << 0u << 0;
    QTest::newRow("32 bits, top-down") << 32 << true << 40u << 0u << 0;
    // The gap of 2 comes on top of the 12 mask bytes the 40-byte header needs with compression 3.
    QTest::newRow("32 bits, standard masks") << 32 << false << 40u << 3u << 2;
}

void TestPictures::pixelLayoutPlacesEveryRow()
{
    QFETCH(int, bitCount);
    QFETCH(bool, topDown);
    QFETCH(quint32, headerSize);
    QFETCH(quint32, compression);
    QFETCH(int, gap);
    const QImage picture = testsupport::patternPicture(7, 5);
    const QByteArray file = trueColourBmp(picture, {bitCount, topDown, headerSize, compression, gap});

    // The Reader wraps the file's bytes, so the parser is checked without any file I/O.
    const gfx::bmp::Reader in(file);
    gfx::bmp::Header header;
    // readHeader returns an empty string on success and a reason otherwise.
    QCOMPARE(gfx::bmp::readHeader(in, header), QString());
    const std::optional<gfx::bmp::PixelLayout> layout = gfx::bmp::plainRgbLayout(in, header);
    QVERIFY(layout.has_value());
    QCOMPARE(QSize(layout->width, layout->height), picture.size());
    QCOMPARE(layout->bytesPerPixel, bitCount / 8);
    QCOMPARE(layout->topDown, topDown);
    // BMP rows start on 4-byte boundaries, so the stride must be a multiple of 4.
    QCOMPARE(layout->stride % 4, 0);
    for (int y = 0; y < picture.height(); ++y) {
        // rowOffset(y) is the byte offset of picture row y in the file, whether rows are stored
        // top-down or bottom-up.
        const auto *row = reinterpret_cast<const uchar *>(file.constData()) + layout->rowOffset(y);
        for (int x = 0; x < picture.width(); ++x) {
            const uchar *pixel = row + x * layout->bytesPerPixel;
            // Stored pixels are blue, green, red, hence the reversed indices.
            QCOMPARE(qRgb(pixel[2], pixel[1], pixel[0]), picture.pixel(x, y));
        }
    }

    // The same file cut short by one byte leaves its last stored row outside: no layout.
    const QByteArray cut = file.left(file.size() - 1);
    const gfx::bmp::Reader cutIn(cut);
    gfx::bmp::Header cutHeader;
    // The return value is ignored; only plainRgbLayout's refusal is checked.
    gfx::bmp::readHeader(cutIn, cutHeader);
    QVERIFY(!gfx::bmp::plainRgbLayout(cutIn, cutHeader).has_value());
}

// The writer lays its file out as the parser reads it back.
void TestPictures::writtenFileHasTheWritersLayout()
{
    testsupport::TempWorkspace workspace;
    const QString path = workspace.file(QStringLiteral("written.bmp"));
    // The 5 by 3 picture gives 15 pixel bytes per row, padded to a stride of 16.
    gfx::saveBmp(testsupport::patternPicture(5, 3), path);
    const QByteArray file = testsupport::readFile(path);
    const gfx::bmp::Reader in(file);
    gfx::bmp::Header header;
    QCOMPARE(gfx::bmp::readHeader(in, header), QString());
    const std::optional<gfx::bmp::PixelLayout> read = gfx::bmp::plainRgbLayout(in, header);
    QVERIFY(read.has_value());
    // bgr24Layout gives the layout the writer uses; each field read back from the file must match
    // it.
    const gfx::bmp::PixelLayout written = gfx::bmp::bgr24Layout(5, 3);
    QCOMPARE(read->width, written.width);
    QCOMPARE(read->height, written.height);
    QCOMPARE(read->bytesPerPixel, written.bytesPerPixel);
    QCOMPARE(read->stride, written.stride);
    QCOMPARE(read->topDown, written.topDown);
    QCOMPARE(read->dataOffset, written.dataOffset);
    // The file holds nothing beyond the last row: for 5 by 3, dataOffset + 16 × 3.
    QCOMPARE(file.size(), written.dataOffset + written.stride * written.height);
}

void TestPictures::fastDecoderTakesPlainTrueColourFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("taken");
    for (const char *name : {"g/rgb24", "g/rgb24pal", "g/rgb32", "g/rgb32bfdef", "q/rgb24largepal", "q/rgb24prof",
                             "q/rgb24lprof", "q/rgb32fakealpha"})
        QTest::newRow(name) << suite(QLatin1String(name) + QLatin1String(".bmp")) << true;
    for (const char *name : {"g/rgb32bf", "g/rgb16", "g/pal8", "q/rgb24rle24", "q/rgb24jpeg", "q/rgb32-xbgr",
                             "q/rgb32h52", "q/rgb32-111110", "q/rgba32-1", "q/rgba32abf", "q/rgba32h56"})
        QTest::newRow(name) << suite(QLatin1String(name) + QLatin1String(".bmp")) << false;
}

void TestPictures::fastDecoderTakesPlainTrueColourFiles()
{
    QFETCH(QString, file);
    QFETCH(bool, taken);
    // Only whether the fast decoder takes the file is checked here; its pixels are checked against
    // Qt's reader elsewhere.
    QCOMPARE(gfx::decodeRgbBmp(testsupport::readFile(file)).has_value(), taken);
}

void TestPictures::fastDecoderMatchesGeneralReaderOnSuite_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &folder : {QStringLiteral("g"), QStringLiteral("q")})
        for (const QString &name : suiteFiles(folder)) {
            const QString file = suite(folder + QLatin1Char('/') + name);
            const QByteArray bytes = testsupport::readFile(file);
            // Only files the fast decoder takes become rows, since compareFastWithGeneralReader
            // requires that as a precondition.
            if (gfx::bmpProblem(bytes).isEmpty() && gfx::decodeRgbBmp(bytes))
                QTest::newRow(qPrintable(folder + QLatin1Char('/') + name)) << file;
        }
}

void TestPictures::fastDecoderMatchesGeneralReaderOnSuite()
{
    QFETCH(QString, file);
    compareFastWithGeneralReader(file);
}

void TestPictures::fastDecoderMatchesGeneralReaderOnHandMadeFiles_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bitCount");
    QTest::addColumn<bool>("topDown");
    QTest::addColumn<quint32>("headerSize");
    QTest::addColumn<quint32>("compression");
    QTest::addColumn<int>("gap");
    // Widths around the four pixels the byte shuffle takes at a time, each with its own padding.
    for (const int bitCount : {24, 32})
        for (const bool topDown : {false, true})
            for (const int width : {1, 2, 3, 4, 5, 6, 7, 9, 10, 17, 31})
                QTest::addRow("%d-bit %s, width %d", bitCount, topDown ? "top-down" : "bottom-up", width)
                    << QSize(width, 3) << bitCount << topDown << 40u << 0u << 0;
    // From here on the rows vary the header size, compression and gap at fixed sizes, beside the
    // width sweep above.
    QTest::newRow("24-bit, 108-byte header") << QSize(13, 5) << 24 << false << 108u << 0u << 0;
    QTest::newRow("24-bit, 124-byte header, top-down") << QSize(13, 5) << 24 << true << 124u << 0u << 0;
    QTest::newRow("32-bit standard bit fields") << QSize(13, 5) << 32 << false << 40u << 3u << 0;
    QTest::newRow("32-bit standard bit fields, top-down") << QSize(13, 5) << 32 << true << 40u << 3u << 0;
    QTest::newRow("24-bit, gap before the pixels") << QSize(11, 4) << 24 << false << 40u << 0u << 7;
    QTest::newRow("32-bit, gap before the pixels") << QSize(11, 4) << 32 << true << 40u << 0u << 16;
    // Files larger than the first read go from the file into the picture a block of rows at a
    // time; these span several blocks and end in a part block.
    QTest::newRow("24-bit, read in blocks") << QSize(301, 700) << 24 << false << 40u << 0u << 0;
    // Combines streaming in blocks with a top-down file and a long header.
    QTest::newRow("24-bit, read in blocks, top-down") << QSize(301, 700) << 24 << true << 124u << 0u << 0;
    QTest::newRow("32-bit bit fields, read in blocks") << QSize(257, 600) << 32 << false << 40u << 3u << 5;
}

void TestPictures::fastDecoderMatchesGeneralReaderOnHandMadeFiles()
{
    QFETCH(QSize, size);
    QFETCH(int, bitCount);
    QFETCH(bool, topDown);
    QFETCH(quint32, headerSize);
    QFETCH(quint32, compression);
    QFETCH(int, gap);
    const QImage picture = testsupport::patternPicture(size.width(), size.height());
    testsupport::TempWorkspace workspace;
    const QString path = writeTemp(workspace, trueColourBmp(picture, {bitCount, topDown, headerSize, compression, gap}));
    compareFastWithGeneralReader(path);
    // A failed QVERIFY inside the helper returns only from it, so the test stops here rather than
    // adding a second failure.
    if (QTest::currentTestFailed())
        return;
    // Beyond agreeing with Qt's reader, the load must give back the exact picture the file was
    // built from.
    QCOMPARE(gfx::loadPicture(path), picture);
}

// A picture beyond the general reader's allocation limit is refused on the fast path too.
void TestPictures::fastDecoderKeepsTheAllocationLimit()
{
    testsupport::TempWorkspace workspace;
    // 700 × 400 × 4 bytes = 1,120,000 bytes, above the 1,048,576 of one megabyte.
    const QImage picture = testsupport::patternPicture(700, 400); // over 1 MB in 32 bits a pixel
    const QString path = writeTemp(workspace, trueColourBmp(picture, {}));
    // Qt measures this limit in megabytes, so 1 allows one megabyte.
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1);
    const QString message = loadError(path);
    // The limit is restored before any check, so a failed check cannot leave it at 1 for later
    // tests.
    QImageReader::setAllocationLimit(limit);
    QVERIFY2(message.startsWith(QStringLiteral("Cannot decode picture \"%1\": ").arg(path)), qPrintable(message));
    // Under the restored limit the same file loads and matches.
    QCOMPARE(gfx::loadPicture(path), picture);
}

// The row conversions at lengths around the four pixels a shuffle step takes. Source rows are
// heap blocks of exactly their size, so a read past them shows under the address sanitizer;
// writes past the destination show in the guard bytes behind it.
void TestPictures::rowConversions_data()
{
    QTest::addColumn<int>("count");
    // The counts include 0, every length up to 13 and values around the multiples of 4, 16 and 64.
    for (const int count : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 63, 64, 65})
        QTest::addRow("%d pixels", count) << count;
}

void TestPictures::rowConversions()
{
    QFETCH(int, count);
    // A value the conversions never write, placed one element past each destination.
    const QRgb guard = 0x5a5a5a5au;
    std::vector<QRgb> pixels(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        pixels[size_t(i)] = qRgba(i * 3 + 1, 250 - i, i * 7 + 128, i * 13); // alpha varies too

    // Four guard bytes of 0xa5 follow the 3 × count packed bytes.
    std::vector<uchar> packed(size_t(count) * 3 + 4, uchar(0xa5));
    gfx::bmp::rgb32ToBgr24(pixels.data(), packed.data(), count);
    for (int i = 0; i < count; ++i) {
        QCOMPARE(packed[size_t(3 * i)], uchar(qBlue(pixels[size_t(i)])));
        QCOMPARE(packed[size_t(3 * i + 1)], uchar(qGreen(pixels[size_t(i)])));
        QCOMPARE(packed[size_t(3 * i + 2)], uchar(qRed(pixels[size_t(i)])));
    }
    for (size_t i = size_t(count) * 3; i < packed.size(); ++i)
        QCOMPARE(packed[i], uchar(0xa5));

    // An exact-size copy, so reading one byte past the source row lands outside the heap block.
    const std::vector<uchar> bgr(packed.begin(), packed.begin() + 3 * count);
    std::vector<QRgb> unpacked(size_t(count) + 1, guard);
    gfx::bmp::bgr24ToRgb32(bgr.data(), unpacked.data(), count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(unpacked[size_t(i)], pixels[size_t(i)] | 0xff000000u);
    QCOMPARE(unpacked.back(), guard);

    std::vector<uchar> bgrx;
    for (const QRgb p : pixels)
        bgrx.insert(bgrx.end(), {uchar(qBlue(p)), uchar(qGreen(p)), uchar(qRed(p)), uchar(qAlpha(p))});
    std::vector<QRgb> opaque(size_t(count) + 1, guard);
    gfx::bmp::bgrx32ToRgb32(bgrx.data(), opaque.data(), count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(opaque[size_t(i)], pixels[size_t(i)] | 0xff000000u);
    QCOMPARE(opaque.back(), guard);
}

// The written file holds exactly the headers and rows a 24-bit BMP of the picture needs, and
// both readers give the picture back. The largest size spans several of the writer's blocks.
void TestPictures::saveBmpWritesA24BitFile_data()
{
    QTest::addColumn<QSize>("size");
    for (const QSize size : {QSize(1, 1), QSize(2, 3), QSize(3, 2), QSize(5, 4), QSize(6, 1), QSize(13, 7),
                             QSize(1001, 2), QSize(701, 1300)})
        QTest::addRow("%d x %d", size.width(), size.height()) << size;
}

void TestPictures::saveBmpWritesA24BitFile()
{
    QFETCH(QSize, size);
    QImage picture = testsupport::patternPicture(size.width(), size.height());
    // Distinct pixels everywhere, so that a swapped channel, row or column shows.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x & 0xff, y & 0xff, (x * 7 + y * 3) & 0xff));
    testsupport::TempWorkspace workspace;
    const QString path = workspace.file(QStringLiteral("images/qwer.bmp"));
    gfx::saveBmp(picture, path);

    const QByteArray bytes = testsupport::readFile(path);
    // 24-bit rows padded to 4 bytes; width 5 gives (15 + 3) / 4 × 4 = 16.
    const int stride = (size.width() * 3 + 3) / 4 * 4;
    const quint32 imageSize = quint32(stride * size.height());
    // 54 = 14-byte file header + 40-byte info header; no palette comes between.
    QCOMPARE(bytes.size(), qsizetype(54 + imageSize));
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(le32At(bytes, 2), 54 + imageSize);
    QCOMPARE(le32At(bytes, 6), 0u);           // reserved
    QCOMPARE(le32At(bytes, 10), 54u);         // pixel data offset
    QCOMPARE(le32At(bytes, 14), 40u);         // header size
    QCOMPARE(le32At(bytes, 18), quint32(size.width()));
    QCOMPARE(le32At(bytes, 22), quint32(size.height())); // positive: bottom row first
    // Offset 26 holds the 16-bit plane count and, at 28, the 16-bit bit count, read here as one
    // 32-bit value.
    QCOMPARE(le32At(bytes, 26), 1u | 24u << 16); // planes, bits per pixel
    QCOMPARE(le32At(bytes, 30), 0u);          // uncompressed
    QCOMPARE(le32At(bytes, 34), imageSize);
    QCOMPARE(le32At(bytes, 38), 2835u);
    QCOMPARE(le32At(bytes, 42), 2835u);
    QCOMPARE(le32At(bytes, 46), 0u); // colours used
    QCOMPARE(le32At(bytes, 50), 0u); // important colours
    // `stored` counts file rows; the first stored row is the bottom picture row.
    for (int stored = 0; stored < size.height(); ++stored) {
        const qsizetype row = 54 + qsizetype(stored) * stride;
        const QRgb first = picture.pixel(0, size.height() - 1 - stored);
        // Only the first pixel's blue and red bytes are checked per row; full pixel equality is
        // checked by the loads below.
        QCOMPARE(quint8(bytes[row]), quint8(qBlue(first)));
        QCOMPARE(quint8(bytes[row + 2]), quint8(qRed(first)));
        // The padding after each row's pixels must be zero bytes.
        for (qsizetype pad = row + size.width() * 3; pad < row + stride; ++pad)
            QCOMPARE(bytes[pad], '\0');
    }

    // Qt's reader and the fast decoder must both give the picture back.
    QCOMPARE(readByGeneralReader(bytes).convertToFormat(QImage::Format_RGB32), picture);
    QCOMPARE(gfx::loadPicture(path), picture);
}

void TestPictures::saveBmpRoundTripsAs24Bit()
{
    testsupport::TempWorkspace workspace;
    const QString path = workspace.file(QStringLiteral("images/qwer.bmp"));
    const QImage pattern = testsupport::patternPicture(13, 7);
    gfx::saveBmp(pattern, path);

    const QByteArray bytes = testsupport::readFile(path);
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    // Bytes 28 and 29 hold the 16-bit bit count.
    QCOMPARE(quint8(bytes.at(28)) | quint8(bytes.at(29)) << 8, 24);
    QCOMPARE(gfx::loadPicture(path), pattern);
    // Only the picture is left in the folder: the temporary file was renamed into place.
    QCOMPARE(QDir(workspace.images()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("qwer.bmp")});

    // A palette picture is written as 24-bit too.
    gfx::saveBmp(pattern.convertToFormat(QImage::Format_Indexed8), path);
    const QByteArray indexed = testsupport::readFile(path);
    // Only the low byte of the bit count is checked; 24 fits in it.
    QCOMPARE(quint8(indexed.at(28)), quint8(24));
}

void TestPictures::saveBmpReplacesAnEarlierFile()
{
    testsupport::TempWorkspace workspace;
    const QString path = workspace.file(QStringLiteral("objects/fon.bmp"));
    gfx::saveBmp(testsupport::patternPicture(40, 30), path);
    // The mirrored, smaller picture differs from the first in both size and pixels.
    const QImage smaller = testsupport::patternPicture(5, 3).mirrored();
    gfx::saveBmp(smaller, path);
    // Any tail left over from the larger file would make this load fail or differ.
    QCOMPARE(gfx::loadPicture(path), smaller);
}

void TestPictures::saveBmpFailureNamesTheFile_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QString>("expected");
    QTest::newRow("missing folder") << QStringLiteral("missing/qwer.bmp") << testsupport::patternPicture(2, 2)
                                    << QStringLiteral("Cannot create file \"%1\": ");
    QTest::newRow("path is a folder") << QStringLiteral("images") << testsupport::patternPicture(2, 2)
                                      << QStringLiteral("Cannot create file \"%1\": ");
    QTest::newRow("empty picture") << QStringLiteral("images/empty.bmp") << QImage()
                                   << QStringLiteral("Cannot write file \"%1\": the picture is empty");
}

void TestPictures::saveBmpFailureNamesTheFile()
{
    QFETCH(QString, relative);
    QFETCH(QImage, picture);
    QFETCH(QString, expected);
    testsupport::TempWorkspace workspace;
    const QString path = workspace.file(relative);
    try {
        gfx::saveBmp(picture, path);
        // Reaching this line means saveBmp did not throw, which fails the test.
        QFAIL("no exception");
    } catch (const gfx::Error &error) {
        QVERIFY2(error.message().startsWith(expected.arg(path)), qPrintable(error.message()));
    }
    // Either the path is the existing folder from the "path is a folder" row, or nothing was
    // created there.
    QVERIFY(QFileInfo(path).isDir() || !QFileInfo::exists(path));
    // Hidden files count as well, so a temporary file left behind would show.
    QCOMPARE(QDir(workspace.images()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A write that fails half-way (here: a file size limit, as on a full disk) leaves the earlier
// picture as it was and no temporary file behind.
void TestPictures::failedWriteKeepsTheEarlierFile()
{
    testsupport::TempWorkspace workspace;
    const QString path = workspace.file(QStringLiteral("images/qwer.bmp"));
    const QImage earlier = testsupport::patternPicture(10, 10);
    // The 10 by 10 file is 54 + 32 × 10 = 374 bytes, well under the limit set below.
    gfx::saveBmp(earlier, path);
    const QByteArray before = testsupport::readFile(path);

    QString message;
    {
        // At 16 KiB, the 200 by 200 file of 54 + 600 × 200 = 120,054 bytes cannot be written
        // whole.
        FileSizeLimit limit(16 * 1024);
        try {
            gfx::saveBmp(testsupport::patternPicture(200, 200), path);
        } catch (const gfx::Error &error) {
            message = error.message();
        }
    }
    // If saveBmp did not throw, `message` stays empty and this prefix check fails.
    QVERIFY2(message.startsWith(QStringLiteral("Cannot write file \"%1\": ").arg(path)), qPrintable(message));
    QCOMPARE(testsupport::readFile(path), before);
    QCOMPARE(QDir(workspace.images()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("qwer.bmp")});
}

// The synced writer and the scratch writer behave alike: the file is replaced whole or not at
// all, failures name the file, and no temporary file stays behind.
void TestPictures::bothWritersReplaceInOneStep_data()
{
    QTest::addColumn<bool>("scratch");
    QTest::newRow("synced") << false;
    QTest::newRow("scratch") << true;
}

void TestPictures::bothWritersReplaceInOneStep()
{
    QFETCH(bool, scratch);
    // Sends each call to one writer or the other, depending on the row.
    const auto save = [scratch](const QImage &picture, const QString &path) {
        if (scratch)
            gfx::saveScratchBmp(picture, path);
        else
            gfx::saveBmp(picture, path);
    };
    // Gives the error message of a failed save, or an empty string when the save succeeds.
    const auto failure = [&save](const QImage &picture, const QString &path) {
        try {
            save(picture, path);
        } catch (const gfx::Error &error) {
            return error.message();
        }
        return QString();
    };
    testsupport::TempWorkspace workspace;
    const QString path = workspace.file(QStringLiteral("images/qwer.bmp"));
    const QStringList onlyThePicture{QStringLiteral("qwer.bmp")};

    const QImage first = testsupport::patternPicture(40, 30);
    save(first, path);
    QCOMPARE(gfx::loadPicture(path), first);
    const QImage smaller = testsupport::patternPicture(5, 3).mirrored();
    save(smaller, path);
    QCOMPARE(gfx::loadPicture(path), smaller);
    QCOMPARE(QDir(workspace.images()).entryList(QDir::Files | QDir::Hidden), onlyThePicture);
    // The scratch writer's file is saved over with the synced writer, and the bytes must be
    // identical.
    if (scratch) {
        // The same bytes as the synced writer.
        const QByteArray scratchBytes = testsupport::readFile(path);
        gfx::saveBmp(smaller, path);
        QCOMPARE(scratchBytes, testsupport::readFile(path));
    }
    const QByteArray before = testsupport::readFile(path);

    QString message;
    {
        FileSizeLimit limit(16 * 1024);
        // The limit's scope ends before the file is read back, so the reads below are not limited.
        message = failure(testsupport::patternPicture(200, 200), path);
    }
    QVERIFY2(message.startsWith(QStringLiteral("Cannot write file \"%1\": ").arg(path)), qPrintable(message));
    QCOMPARE(testsupport::readFile(path), before);
    QCOMPARE(QDir(workspace.images()).entryList(QDir::Files | QDir::Hidden), onlyThePicture);

    message = failure(first, workspace.file(QStringLiteral("missing/qwer.bmp")));
    QVERIFY2(message.startsWith(QStringLiteral("Cannot create file \"%1\": ").arg(workspace.file(QStringLiteral("missing/qwer.bmp")))),
             qPrintable(message));
    // The images folder path itself is used as the file name.
    message = failure(first, workspace.images());
    QVERIFY2(message.startsWith(QStringLiteral("Cannot create file \"%1\": ").arg(workspace.images())), qPrintable(message));
    // The failed write must leave the folder in place.
    QVERIFY(QFileInfo(workspace.images()).isDir());
    message = failure(QImage(), path);
    QCOMPARE(message, QStringLiteral("Cannot write file \"%1\": the picture is empty").arg(path));
    QCOMPARE(testsupport::readFile(path), before);
    QCOMPARE(QDir(workspace.images()).entryList(QDir::Files | QDir::Hidden), onlyThePicture);
    // The workspace root must also be free of files, so neither writer leaves a temporary file
    // beside the folder.
    QCOMPARE(QDir(workspace.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A file larger than the first read whose rows run past its end is refused as the whole-file
// check refuses it, not drawn from whatever a short read leaves.
void TestPictures::largeFileCutShortIsRefused()
{
    testsupport::TempWorkspace workspace;
    // 300 by 300 at 24 bits is 54 + 900 × 300 = 270,054 bytes; dropping 1000 bytes cuts into the
    // last stored rows.
    const QByteArray whole = trueColourBmp(testsupport::patternPicture(300, 300), {});
    const QByteArray cut = whole.left(whole.size() - 1000);
    const QString path = writeTemp(workspace, cut);
    // The whole-file check's reason is taken as the expected wording for both loaders.
    const QString reason = gfx::bmpProblem(cut);
    QVERIFY(!reason.isEmpty());
    for (const bool asBmp : {false, true}) {
        try {
            // Both the BMP entry point and the general one must refuse the file with that reason.
            asBmp ? gfx::loadBmp(path) : gfx::loadPicture(path);
            QFAIL("a cut file was decoded");
        } catch (const gfx::Error &error) {
            QVERIFY2(error.message().contains(path), qPrintable(error.message()));
            QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
        }
    }
}

// A picture read back from the file it was just written to shares the written picture's memory
// only when every pixel, the size and the resolution match; any difference, wherever it lies,
// gives the file's own pixels.
void TestPictures::reloadSharesOnlyAnUnchangedPicture_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("changedRow"); // the picture row whose first pixel the file changes; -1: none
    QTest::addColumn<int>("writtenResolution");
    QTest::addColumn<QSize>("expectedSize"); // the size of the picture said to be written
    QTest::addColumn<bool>("shared");
    const QSize large(300, 300); // well over the first read of a file: streamed
    QTest::newRow("unchanged") << large << -1 << 2835 << large << true;
    QTest::newRow("bottom row, stored first") << large << 299 << 2835 << large << false;
    QTest::newRow("middle row") << large << 150 << 2835 << large << false;
    QTest::newRow("top row, stored last") << large << 0 << 2835 << large << false;
    QTest::newRow("other resolution") << large << -1 << 3780 << large << false;
    QTest::newRow("other width") << large << -1 << 2835 << QSize(299, 300) << false;
    QTest::newRow("other height") << large << -1 << 2835 << QSize(300, 301) << false;
    // Even an unchanged 20 by 20 file must not be shared.
    QTest::newRow("small file") << QSize(20, 20) << -1 << 2835 << QSize(20, 20) << false;
}

void TestPictures::reloadSharesOnlyAnUnchangedPicture()
{
    QFETCH(QSize, size);
    QFETCH(int, changedRow);
    QFETCH(int, writtenResolution);
    QFETCH(QSize, expectedSize);
    QFETCH(bool, shared);
    testsupport::TempWorkspace workspace;
    const QString path = workspace.file(QStringLiteral("scratch.bmp"));
    const QImage picture = testsupport::patternPicture(size.width(), size.height());
    gfx::saveBmp(picture, path);
    if (changedRow >= 0) {
        QByteArray bytes = testsupport::readFile(path);
        const int stride = (size.width() * 3 + 3) / 4 * 4;
        // Each file row is one stride; picture row r is stored at index h − 1 − r. Its first byte
        // is that row's first blue value, and XOR 0x40 flips one bit of it. Row 299 of 300 lies at
        // 54, and row 0 at 54 + 299 × 900.
        bytes[54 + qsizetype(size.height() - 1 - changedRow) * stride] ^= char(0x40);
        QVERIFY(testsupport::writeFile(path, bytes));
    }
    // Stands for the picture just written. It differs from the file when the row asks for another
    // size or resolution.
    QImage written = testsupport::patternPicture(expectedSize.width(), expectedSize.height());
    written.setDotsPerMeterX(writtenResolution);
    written.setDotsPerMeterY(writtenResolution);

    const QImage reloaded = gfx::reloadPicture(path, written);
    const QImage loaded = gfx::loadPicture(path);
    // Whether or not memory is shared, the result must equal an ordinary load of the file.
    QCOMPARE(reloaded, loaded);
    QCOMPARE(reloaded.format(), QImage::Format_RGB32);
    QCOMPARE(reloaded.dotsPerMeterX(), loaded.dotsPerMeterX());
    QCOMPARE(reloaded.dotsPerMeterY(), loaded.dotsPerMeterY());
    // Equal data pointers mean the reload handed back the written picture's own buffer.
    QCOMPARE(reloaded.constBits() == written.constBits(), shared);
    if (changedRow >= 0)
        QVERIFY(reloaded.pixel(0, changedRow) != picture.pixel(0, changedRow));
}

// QTEST_MAIN supplies main(), which creates the application object and runs every private slot of
// TestPictures; the .moc include is needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
