/*
 * Checks that level::drawPictureFile, which draws a BMP file straight onto a surface, gives the
 * same result as a reference path that decodes the file with gfx::loadPicture and draws the result
 * through gfx::Canvas. Both helpers start from a fresh 150×100 surface filled with one known
 * colour, so a stray pixel written outside the picture's clipped area shows up as a difference.
 * Pictures come from a test-data suite and from BMPs assembled here byte by byte, some of them
 * damaged in one header field or cut short. Each comparison covers failure, reported size, message
 * or whole surface at several positions, including clipped ones and ones wholly off the surface.
 */
#include "level/model/bmpblit.h"
#include "support/testsupport.h"
#include "graphics/canvas.h"
#include "graphics/error.h"
#include "graphics/pictures.h"

#include <QDir>
#include <QTest>
#include <QtEndian>

namespace {

// The build supplies the data root as a string literal, which is joined to the suffix at compile
// time.
const QString suiteDir = QStringLiteral(BREVANTO_TESTDATA "/bmpsuite");
// Every surface starts filled with this colour, so pixels a draw leaves alone keep it, and the
// whole-surface comparisons catch any pixel written where it should not be.
const QRgb sentinel = qRgb(1, 2, 3);
// With this size, (151, 0) lies one pixel past the right edge, and (100, 70) leaves a 50×30 corner
// of a picture visible.
const QSize surfaceSize(150, 100);

// The outcome of one draw. If a gfx::Error is thrown, size keeps QSize's default of (-1, -1), so
// comparing sizes also separates failed draws from successful ones.
struct Drawn {
    QImage surface;
    QSize size;
    bool failed = false;
    QString message;
};

QImage freshSurface()
{
    // Each call builds a new surface, so the expected and actual results never share pixels.
    QImage surface(surfaceSize, QImage::Format_RGB32);
    surface.fill(sentinel);
    return surface;
}

// Only gfx::Error is caught; any other exception leaves the test function and fails it.
Drawn drawnFast(const QString &path, QPoint at)
{
    Drawn d;
    d.surface = freshSurface();
    try {
        d.size = level::drawPictureFile(d.surface, at, path);
    } catch (const gfx::Error &e) {
        d.failed = true;
        d.message = e.message();
    }
    return d;
}

// The reference result: the whole file is decoded before anything is drawn, so a refused file
// leaves the surface in its starting colour.
Drawn drawnByGeneralReader(const QString &path, QPoint at)
{
    Drawn d;
    d.surface = freshSurface();
    try {
        const QImage picture = gfx::loadPicture(path);
        // Canvas::Draw takes the picture's top-left corner and does the clipping itself, so
        // negative and far positions are handled there.
        gfx::Canvas(d.surface).Draw(at.x(), at.y(), picture);
        d.size = picture.size();
    } catch (const gfx::Error &e) {
        d.failed = true;
        d.message = e.message();
    }
    return d;
}

// Inside, clipped at the top-left, clipped at the bottom-right, and wholly outside on either
// side (where only the size is needed).
const QList<QPoint> positions = {QPoint(0, 0),   QPoint(-30, -20), QPoint(100, 70),
                                 QPoint(151, 0), QPoint(-200, 10), QPoint(5, -64)};

void appendLe16(QByteArray &b, quint16 v)
{
    // Low byte first, so 0x1234 is appended as 0x34 then 0x12.
    b.append(char(v & 0xff)).append(char(v >> 8));
}

void appendLe32(QByteArray &b, quint32 v)
{
    // Four bytes, least significant first: 54 becomes 0x36, 0, 0, 0.
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
}

// An uncompressed BMP of `picture` with the given depth, row order and header length, built
// here byte by byte so the test does not depend on any writer.
QByteArray bmpBytes(const QImage &picture, int bitsPerPixel, bool topDown, quint32 headerSize)
{
    const int w = picture.width(), h = picture.height();
    // Rows are padded to a multiple of 4 bytes. For 5 pixels at 24 bits, (120 + 31) / 32 * 4 = 16
    // bytes, which is 15 bytes of pixels and 1 of padding; for 4 pixels it is exactly 12 bytes
    // with no padding.
    const int stride = (w * bitsPerPixel + 31) / 32 * 4;
    QByteArray pixels;
    for (int stored = 0; stored < h; ++stored) {
        // A bottom-up file stores the picture's last row first, so stored row 0 holds y = h - 1.
        const int y = topDown ? stored : h - 1 - stored;
        QByteArray row;
        for (int x = 0; x < w; ++x) {
            const QRgb c = picture.pixel(x, y);
            // Each pixel is stored blue, green, red.
            row.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
            if (bitsPerPixel == 32)
                row.append(char(0x5a)); // an unused byte that must not show
        }
        // The padding uses 0x77 rather than zero, so a reader that took padding bytes as pixels
        // would draw wrong colours.
        row.append(QByteArray(stride - row.size(), '\x77'));
        pixels += row;
    }
    QByteArray b("BM");
    // The pixel data follows the 14-byte file header and the info header: 54 bytes for a 40-byte
    // header, 138 for a 124-byte one.
    const quint32 offset = 14 + headerSize;
    // File size field at byte 2; one test overwrites it with a size past the end.
    appendLe32(b, offset + quint32(pixels.size()));
    // The two reserved 16-bit fields, written as one zero 32-bit value.
    appendLe32(b, 0);
    // Pixel data offset at byte 10; one test moves it inside the header.
    appendLe32(b, offset);
    // The info header begins at byte 14 with its own length, which is what tells the 40-byte and
    // 124-byte layouts apart.
    appendLe32(b, headerSize);
    appendLe32(b, quint32(w));
    // A negative height marks top-down rows; the cast stores -h in two's complement.
    appendLe32(b, quint32(topDown ? -h : h));
    // Planes must be 1, followed by the bit depth at byte 28.
    appendLe16(b, 1);
    appendLe16(b, quint16(bitsPerPixel));
    appendLe32(b, 0); // uncompressed
    // Image size at byte 34, followed by the two densities at bytes 38 and 42.
    appendLe32(b, quint32(pixels.size()));
    appendLe32(b, 2835);
    appendLe32(b, 2835);
    // Palette colours used and important, both zero, because neither depth has a palette.
    appendLe32(b, 0);
    appendLe32(b, 0);
    // A header longer than 40 bytes is filled with zeros up to its declared length, so the extra
    // fields of a 124-byte header are all zero.
    b.append(QByteArray(int(headerSize) - 40, '\0'));
    return b + pixels;
}

} // namespace

// QTest runs each private slot as a test, and a slot ending in _data fills the rows for the test
// of the same name.
class TestBmpBlit : public QObject {
    Q_OBJECT

private slots:
    // Every file of the suite that the general reader decodes is drawn exactly as it decodes
    // it, wherever it lands; every file it refuses is refused too.
    void matchesTheGeneralReader_data()
    {
        QTest::addColumn<QString>("path");
        // Folders g and q hold the files whose result, drawn or refused, must match the general
        // reader's.
        for (const QString &folder : {QStringLiteral("g"), QStringLiteral("q")}) {
            const QDir dir(suiteDir + QLatin1Char('/') + folder);
            const QStringList files = dir.entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
            // Failing here stops the run, so a missing suite fails instead of passing with no
            // rows.
            QVERIFY2(!files.isEmpty(), qPrintable(dir.path()));
            for (const QString &file : files)
                QTest::newRow(qPrintable(folder + QLatin1Char('/') + file)) << dir.filePath(file);
        }
    }
    void matchesTheGeneralReader()
    {
        QFETCH(QString, path);
        // Both paths draw the same file at each position, so clipping on every side and wholly
        // off-surface draws are each compared.
        for (const QPoint at : positions) {
            const Drawn expected = drawnByGeneralReader(path, at);
            const Drawn actual = drawnFast(path, at);
            QCOMPARE(actual.failed, expected.failed);
            // The size is compared even where nothing lands on the surface, so the fast path must
            // still read the header there.
            QCOMPARE(actual.size, expected.size);
            QVERIFY2(actual.surface == expected.surface,
                     qPrintable(QStringLiteral("pixels differ at %1, %2").arg(at.x()).arg(at.y())));
        }
    }

    void refusesBadFiles_data()
    {
        QTest::addColumn<QString>("path");
        // Folder b holds files that must always be refused.
        const QDir dir(suiteDir + QStringLiteral("/b"));
        const QStringList files = dir.entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << dir.filePath(file);
    }
    void refusesBadFiles()
    {
        QFETCH(QString, path);
        for (const QPoint at : positions) {
            const Drawn d = drawnFast(path, at);
            QVERIFY2(d.failed, qPrintable(QStringLiteral("drawn at %1, %2").arg(at.x()).arg(at.y())));
            // The message must contain the full path, so the user can tell which file is broken.
            QVERIFY2(d.message.contains(path), qPrintable(d.message));
        }
    }

    // The layouts the fast path reads itself: both depths, both row orders, row padding, and
    // the longer headers.
    void readsUncompressedLayouts_data()
    {
        QTest::addColumn<int>("bitsPerPixel");
        QTest::addColumn<bool>("topDown");
        QTest::addColumn<int>("headerSize");
        QTest::addColumn<QSize>("size");
        // Width 5 at 24 bits gives 15 pixel bytes and 1 byte of padding per row.
        QTest::newRow("24-bit bottom-up, padded rows") << 24 << false << 40 << QSize(5, 7);
        QTest::newRow("24-bit top-down, padded rows") << 24 << true << 40 << QSize(5, 7);
        // Width 4 gives 12 bytes, so the rows need no padding.
        QTest::newRow("24-bit unpadded rows") << 24 << false << 40 << QSize(4, 3);
        QTest::newRow("24-bit single pixel") << 24 << true << 40 << QSize(1, 1);
        // 400 pixels is wider than the 150-pixel surface, so every row is clipped on the right.
        QTest::newRow("24-bit wider than the surface") << 24 << false << 40 << QSize(400, 30);
        // A 124-byte header: the pixels start at byte 138, not 54.
        QTest::newRow("24-bit version 5 header") << 24 << false << 124 << QSize(9, 4);
        // At 32 bits each pixel carries a fourth byte set to 0x5a, which must be ignored.
        QTest::newRow("32-bit bottom-up") << 32 << false << 40 << QSize(6, 5);
        QTest::newRow("32-bit top-down") << 32 << true << 40 << QSize(6, 5);
    }
    void readsUncompressedLayouts()
    {
        QFETCH(int, bitsPerPixel);
        QFETCH(bool, topDown);
        QFETCH(int, headerSize);
        QFETCH(QSize, size);
        testsupport::TempWorkspace ws;
        const QString path = ws.file(QStringLiteral("objects/made.bmp"));
        const QImage picture = testsupport::patternPicture(size.width(), size.height());
        QVERIFY(testsupport::writeFile(path, bmpBytes(picture, bitsPerPixel, topDown, quint32(headerSize))));

        // (-2, -3) clips the top-left; (148, 98) leaves only a 2×2 corner on the surface.
        for (const QPoint at : {QPoint(3, 4), QPoint(-2, -3), QPoint(148, 98)}) {
            const Drawn d = drawnFast(path, at);
            QVERIFY2(!d.failed, qPrintable(d.message));
            QCOMPARE(d.size, size);
            QImage expected = freshSurface();
            // The expected surface is drawn from the source QImage itself, so it does not depend
            // on how any reader decodes the file.
            gfx::Canvas(expected).Draw(at.x(), at.y(), picture);
            QVERIFY(d.surface == expected);
            // Also checked against the general reader, so the two readers agree as well as
            // matching the source.
            QVERIFY(d.surface == drawnByGeneralReader(path, at).surface);
        }
    }

    // A header field that the general reader refuses is refused here too, with the same
    // message, wherever the picture lands: the same file never draws on the canvas while its
    // thumbnail fails.
    void headerFieldsRefusedAsByTheGeneralReader_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<quint32>("value");
        // Each row overwrites one 32-bit little-endian field of an 8×8 24-bit file at the given
        // byte offset.
        QTest::newRow("file size past the end") << 2 << quint32(0x7fffffff);
        QTest::newRow("horizontal density") << 38 << quint32(50000000);
        QTest::newRow("image size past the end") << 34 << quint32(0x7fffffff);
        // 20 points inside the 54-byte header area, so the pixel data would overlap the headers.
        QTest::newRow("pixel data inside the header") << 10 << quint32(20);
    }
    void headerFieldsRefusedAsByTheGeneralReader()
    {
        QFETCH(int, offset);
        QFETCH(quint32, value);
        testsupport::TempWorkspace ws;
        const QString path = ws.file(QStringLiteral("objects/damaged.bmp"));
        QByteArray bytes = bmpBytes(testsupport::patternPicture(8, 8), 24, false, 40);
        // Overwrites four bytes in place at the field's offset; the file keeps its length.
        qToLittleEndian<quint32>(value, bytes.data() + offset);
        QVERIFY(testsupport::writeFile(path, bytes));
        for (const QPoint at : positions) {
            const Drawn general = drawnByGeneralReader(path, at);
            const Drawn fast = drawnFast(path, at);
            // The general reader must refuse each of these damaged files for the row to be
            // meaningful.
            QVERIFY(general.failed);
            QVERIFY2(fast.failed, qPrintable(QStringLiteral("drawn at %1, %2").arg(at.x()).arg(at.y())));
            // The messages must be equal, so the user sees the same reason from both paths.
            QCOMPARE(fast.message, general.message);
        }
    }

    // A file cut short inside its pixel rows is not drawn from whatever memory lies beyond it;
    // it goes to the general reader, and the result is the same wherever the picture lands.
    void truncatedFileBehavesAsTheGeneralReaderSays()
    {
        testsupport::TempWorkspace ws;
        const QString path = ws.file(QStringLiteral("objects/cut.bmp"));
        // A 20×20 24-bit picture has 60-byte rows and 1200 bytes of pixels; dropping 200 bytes
        // cuts off the last 3 stored rows and part of a fourth, which in a bottom-up file are the
        // picture's top rows.
        const QByteArray whole = bmpBytes(testsupport::patternPicture(20, 20), 24, false, 40);
        QVERIFY(testsupport::writeFile(path, whole.left(whole.size() - 200)));
        for (const QPoint at : positions) {
            const Drawn expected = drawnByGeneralReader(path, at);
            const Drawn actual = drawnFast(path, at);
            QCOMPARE(actual.failed, expected.failed);
            QCOMPARE(actual.size, expected.size);
            QVERIFY(actual.surface == expected.surface);
        }
    }

    void missingAndGarbageFilesFailNamingTheFile_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("exists");
        // No file is written for this row.
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("text") << QByteArray("this is no picture\r\n") << true;
        // A 14-byte file header whose size and offset fields both say 54, with no info header or
        // pixels after it.
        QTest::newRow("header only") << QByteArray("BM\x36\0\0\0\0\0\0\0\x36\0\0\0", 14) << true;
    }
    void missingAndGarbageFilesFailNamingTheFile()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, exists);
        testsupport::TempWorkspace ws;
        const QString path = ws.file(QStringLiteral("objects/broken.bmp"));
        if (exists)
            QVERIFY(testsupport::writeFile(path, contents));
        // (500, 500) lies wholly off the surface, yet the file must still be refused there.
        for (const QPoint at : {QPoint(0, 0), QPoint(500, 500)}) {
            QImage surface = freshSurface();
            try {
                level::drawPictureFile(surface, at, path);
                // Reached only if no gfx::Error was thrown.
                QFAIL("a broken picture was drawn");
            } catch (const gfx::Error &e) {
                QVERIFY2(e.message().contains(path), qPrintable(e.message()));
            }
        }
    }
};

QTEST_MAIN(TestBmpBlit)
#include "test_bmpblit.moc"
