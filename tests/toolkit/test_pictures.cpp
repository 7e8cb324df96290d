/*
 * Tests tk::loadPicture and tk::saveBmp. Decoding is checked against a BMP test suite under
 * BREVANTO_TESTDATA, whose g, b and q folders hold good, bad and questionable files, and against
 * pictures encoded in memory or written to a temporary workspace. Every decoded result must be
 * RGB32 and every failure a tk::Error naming the file. Saving is checked for 24-bit output,
 * replacement of an earlier file and its error messages. A write that fails on a file size limit
 * must leave the earlier file unchanged, with no temporary file beside it.
 */
#include "toolkit/errors.h"
#include "toolkit/pictures.h"

#include "support/testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

QString suite(const QString &relative)
{
    // BREVANTO_TESTDATA is a string literal from the build, joined to the suffix at compile time.
    return QStringLiteral(BREVANTO_TESTDATA "/bmpsuite/") + relative;
}

QStringList suiteFiles(const QString &folder)
{
    // Only *.bmp files, sorted by name, so the data rows come in a fixed order.
    return QDir(suite(folder)).entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
}

// Largest difference of any colour channel between two pictures of the same size.
int largestDifference(const QImage &a, const QImage &b)
{
    // Alpha is not compared, and b is read at a's coordinates, so b must be at least as large as
    // a.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

QString loadError(const QString &path)
{
    // Returns the tk::Error message, or an empty string when the picture loaded; any other
    // exception passes through.
    try {
        tk::loadPicture(path);
    } catch (const tk::Error &error) {
        return error.message();
    }
    return QString();
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed encoding is not reported here.
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

// Makes writes past `bytes` fail (EFBIG) while it lives, as a full disk does.
class FileSizeLimit {
public:
    // Unlike testsupport::WriteLimit, it keeps the whole old rlimit and ignores a failing
    // setrlimit; only the soft limit changes.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // SIGXFSZ is ignored so that crossing the limit returns EFBIG rather than killing the
        // test.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

// Each slot ending in _data fills the table of rows that its same-named test runs over.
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
    void damagedFilesFailCleanly_data();
    void damagedFilesFailCleanly();
    void loadErrors_data();
    void loadErrors();
    void loadsIconAndPng_data();
    void loadsIconAndPng();
    void transparentPartsTurnWhite();
    void saveBmpRoundTripsAs24Bit();
    void saveBmpReplacesAnEarlierFile();
    void saveBmpFailureNamesTheFile_data();
    void saveBmpFailureNamesTheFile();
    void failedWriteKeepsTheEarlierFile();
};

void TestPictures::goodSuiteFilesDecode_data()
{
    QTest::addColumn<QString>("file");
    // An empty or missing suite folder fails here instead of yielding a test with no rows.
    QVERIFY(!suiteFiles(QStringLiteral("g")).isEmpty());
    for (const QString &name : suiteFiles(QStringLiteral("g")))
        QTest::newRow(qPrintable(name)) << suite(QStringLiteral("g/") + name);
}

void TestPictures::goodSuiteFilesDecode()
{
    QFETCH(QString, file);
    QImage picture;
    try {
        picture = tk::loadPicture(file);
    } catch (const tk::Error &error) {
        // QFAIL inside the catch reports the decoder's own message as the failure.
        QFAIL(qPrintable(error.message()));
    }
    QCOMPARE(picture.format(), QImage::Format_RGB32);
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
    const QString pal8 = QStringLiteral("g/pal8.bmp");
    const QString rgb24 = QStringLiteral("g/rgb24.bmp");
    // These layouts store exactly the pixels of pal8.bmp, so tolerance 0 demands identical
    // decoding.
    for (const char *name : {"pal8-0", "pal8os2", "pal8rle", "pal8topdown", "pal8v4", "pal8v5"})
        QTest::newRow(name) << QStringLiteral("g/%1.bmp").arg(QLatin1String(name)) << pal8 << 0;
    QTest::newRow("pal4rle") << QStringLiteral("g/pal4rle.bmp") << QStringLiteral("g/pal4.bmp") << 0;
    QTest::newRow("pal1wb") << QStringLiteral("g/pal1wb.bmp") << QStringLiteral("g/pal1.bmp") << 0;
    for (const char *name : {"rgb24pal", "rgb32", "rgb32bf", "rgb32bfdef"})
        QTest::newRow(name) << QStringLiteral("g/%1.bmp").arg(QLatin1String(name)) << rgb24 << 0;
    QTest::newRow("rgb16bfdef") << QStringLiteral("g/rgb16bfdef.bmp") << QStringLiteral("g/rgb16.bmp") << 0;
    QTest::newRow("rgb16-565pal") << QStringLiteral("g/rgb16-565pal.bmp") << QStringLiteral("g/rgb16-565.bmp") << 0;
    // 16-bit colour cannot hold every 24-bit value, so these rows allow small per-channel
    // differences.
    QTest::newRow("rgb16 near rgb24") << QStringLiteral("g/rgb16.bmp") << rgb24 << 10;
    QTest::newRow("rgb16-565 near rgb24") << QStringLiteral("g/rgb16-565.bmp") << rgb24 << 10;
    QTest::newRow("pal8 near rgb24") << pal8 << rgb24 << 51;
}

void TestPictures::encodingsOfOnePictureAgree()
{
    QFETCH(QString, file);
    QFETCH(QString, reference);
    QFETCH(int, tolerance);
    const QImage picture = tk::loadPicture(suite(file));
    const QImage expected = tk::loadPicture(suite(reference));
    QCOMPARE(picture.size(), expected.size());
    // largestDifference is computed a second time only to show its value on failure.
    QVERIFY2(largestDifference(picture, expected) <= tolerance,
             qPrintable(QString::number(largestDifference(picture, expected))));
}

void TestPictures::knownPixels()
{
    // The suite's picture starts with a red corner; the black-and-white one with white.
    QCOMPARE(tk::loadPicture(suite(QStringLiteral("g/rgb24.bmp"))).pixel(0, 0), 0xffff0000u);
    QCOMPARE(tk::loadPicture(suite(QStringLiteral("g/pal8.bmp"))).pixel(0, 0), 0xffff0000u);
    QCOMPARE(tk::loadPicture(suite(QStringLiteral("g/pal1.bmp"))).pixel(0, 0), 0xffffffffu);

    // Grayscale palettes must decode to pixels with equal red, green and blue.
    for (const char *name : {"g/pal4gs.bmp", "g/pal8gs.bmp"}) {
        const QImage picture = tk::loadPicture(suite(QLatin1String(name)));
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                QVERIFY2(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p), name);
            }
    }
    // A one-bit picture must show exactly two colours, whatever its palette.
    for (const char *name : {"g/pal1.bmp", "g/pal1bg.bmp"}) {
        const QImage picture = tk::loadPicture(suite(QLatin1String(name)));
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
    QVERIFY(!suiteFiles(QStringLiteral("b")).isEmpty());
    for (const QString &name : suiteFiles(QStringLiteral("b")))
        QTest::newRow(qPrintable(name)) << suite(QStringLiteral("b/") + name);
}

void TestPictures::badSuiteFilesAreRefused()
{
    QFETCH(QString, file);
    const QString message = loadError(file);
    QVERIFY2(!message.isEmpty(), "decoded a bad file");
    // The message must quote the full path the loader was given.
    QVERIFY2(message.contains(QLatin1Char('"') + file + QLatin1Char('"')), qPrintable(message));
}

void TestPictures::questionableSuiteFilesDecodeOrFailCleanly_data()
{
    QTest::addColumn<QString>("file");
    QVERIFY(!suiteFiles(QStringLiteral("q")).isEmpty());
    for (const QString &name : suiteFiles(QStringLiteral("q")))
        QTest::newRow(qPrintable(name)) << suite(QStringLiteral("q/") + name);
}

void TestPictures::questionableSuiteFilesDecodeOrFailCleanly()
{
    QFETCH(QString, file);
    try {
        // A questionable file that decodes must give RGB32 at 127 x 64; one that fails must name
        // the file, though not necessarily quoted.
        const QImage picture = tk::loadPicture(file);
        QCOMPARE(picture.format(), QImage::Format_RGB32);
        QCOMPARE(picture.size(), QSize(127, 64));
    } catch (const tk::Error &error) {
        QVERIFY2(error.message().contains(file), qPrintable(error.message()));
    }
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
    // The file is read outside any size limit, so an empty result means the suite file itself is
    // missing.
    const QByteArray good = testsupport::readFile(file);
    QVERIFY(!good.isEmpty());
    testsupport::TempWorkspace workspace;
    const QString path = workspace.file(QStringLiteral("damaged.bmp"));

    // Lengths step by 4 up to 120, then by 1999: for a 9000-byte file they run 0, 4, ..., 120,
    // 2119, 4118, 6117, 8116. The full length itself is never tried.
    for (qsizetype length = 0; length < good.size(); length += length < 120 ? 4 : 1999) {
        QVERIFY(testsupport::writeFile(path, good.left(length)));
        // Every truncated copy, the empty one included, must be refused.
        QVERIFY2(!loadError(path).isEmpty(), qPrintable(QStringLiteral("decoded %1 bytes").arg(length)));
    }
    // Each of the first 58 bytes, or fewer in a shorter file, is set to 0x00 and then to 0xff in a
    // fresh copy.
    for (qsizetype at = 0; at < 58 && at < good.size(); ++at) {
        for (const char value : {'\x00', '\xff'}) {
            QByteArray damaged = good;
            damaged[at] = value;
            QVERIFY(testsupport::writeFile(path, damaged));
            // Decoding and a tk::Error both pass; a crash or any other exception fails the test.
            try {
                tk::loadPicture(path);
            } catch (const tk::Error &) {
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
    QTest::newRow("missing file") << QStringLiteral("qwer.bmp") << QByteArray()
                                  << QStringLiteral("Cannot open file \"%1\": No such file or directory");
    QTest::newRow("windows metafile") << QStringLiteral("a.wmf") << QByteArray("x")
                                      << QStringLiteral("Cannot load picture \"%1\": .wmf pictures are not decodable on this platform");
    QTest::newRow("enhanced metafile, upper case") << QStringLiteral("a.EMF") << QByteArray("x")
                                      << QStringLiteral("Cannot load picture \"%1\": .emf pictures are not decodable on this platform");
    QTest::newRow("unknown extension") << QStringLiteral("a.txt") << QByteArray("x")
                                       << QStringLiteral("Cannot load picture \"%1\": unknown picture file extension \".txt\"");
    // The loader goes by extension, not content: PNG bytes with no extension, or named .bmp, are
    // refused.
    QTest::newRow("no extension") << QStringLiteral("picture") << png
                                  << QStringLiteral("Cannot load picture \"%1\": unknown picture file extension \".\"");
    QTest::newRow("garbage bmp") << QStringLiteral("a.bmp") << QByteArray("garbage, not a picture")
                                 << QStringLiteral("Cannot decode picture \"%1\": not a BMP file");
    QTest::newRow("empty bmp") << QStringLiteral("a.bmp") << QByteArray("")
                               << QStringLiteral("Cannot decode picture \"%1\": not a BMP file");
    QTest::newRow("png named bmp") << QStringLiteral("a.bmp") << png
                                   << QStringLiteral("Cannot decode picture \"%1\": not a BMP file");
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
    // Each row gets a fresh workspace, so files from earlier rows cannot interfere.
    testsupport::TempWorkspace workspace;
    const QString path = workspace.file(name);
    // Only a null QByteArray skips the write. QByteArray("") is empty but not null, so the
    // empty-bmp row creates a zero-byte file.
    if (!content.isNull())
        QVERIFY(testsupport::writeFile(path, content));
    const QString message = loadError(path);
    // %1 is replaced by the full path before the prefix comparison.
    QVERIFY2(message.startsWith(expected.arg(path)), qPrintable(message));
}

void TestPictures::loadsIconAndPng_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("png") << QStringLiteral("a.png") << QByteArray("png");
    QTest::newRow("ico") << QStringLiteral("a.ico") << QByteArray("ico");
    // Extensions match regardless of case.
    QTest::newRow("upper-case extension") << QStringLiteral("A.PNG") << QByteArray("png");
}

void TestPictures::loadsIconAndPng()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    testsupport::TempWorkspace workspace;
    const QImage pattern = testsupport::patternPicture(32, 32);
    QVERIFY(testsupport::writeFile(workspace.file(name), encoded(pattern, format.constData())));
    const QImage picture = tk::loadPicture(workspace.file(name));
    QCOMPARE(picture.format(), QImage::Format_RGB32);
    // QImage equality covers size, format and every pixel, so any lossy step in encoding or
    // decoding fails this.
    QCOMPARE(picture, pattern);
}

void TestPictures::transparentPartsTurnWhite()
{
    testsupport::TempWorkspace workspace;
    // ARGB32 keeps the alpha values through to the PNG encoding.
    QImage glass(3, 1, QImage::Format_ARGB32);
    glass.setPixel(0, 0, qRgba(10, 20, 30, 255));
    glass.setPixel(1, 0, qRgba(0, 0, 0, 0));
    glass.setPixel(2, 0, qRgba(0, 0, 0, 128));
    QVERIFY(testsupport::writeFile(workspace.file(QStringLiteral("g.png")), encoded(glass, "png")));
    const QImage picture = tk::loadPicture(workspace.file(QStringLiteral("g.png")));
    QCOMPARE(picture.pixel(0, 0), qRgb(10, 20, 30));
    // Alpha 0 becomes white, so transparent parts are composited over a white background.
    QCOMPARE(picture.pixel(1, 0), qRgb(255, 255, 255));
    // Black at alpha 128 over white gives about 255 x 127 / 255 = 127; rounding may shift it by
    // one.
    QVERIFY(qAbs(qRed(picture.pixel(2, 0)) - 127) <= 1);
}

void TestPictures::saveBmpRoundTripsAs24Bit()
{
    testsupport::TempWorkspace workspace;
    const QString path = workspace.file(QStringLiteral("images/qwer.bmp"));
    const QImage pattern = testsupport::patternPicture(13, 7);
    tk::saveBmp(pattern, path);

    const QByteArray bytes = testsupport::readFile(path);
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    // Bytes 28-29 hold the little-endian bits-per-pixel field of the BMP info header.
    QCOMPARE(quint8(bytes.at(28)) | quint8(bytes.at(29)) << 8, 24);
    QCOMPARE(tk::loadPicture(path), pattern);
    // Only the picture is left in the folder: the temporary file was renamed into place.
    QCOMPARE(QDir(workspace.images()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("qwer.bmp")});

    // A palette picture is written as 24-bit too.
    tk::saveBmp(pattern.convertToFormat(QImage::Format_Indexed8), path);
    const QByteArray indexed = testsupport::readFile(path);
    QCOMPARE(quint8(indexed.at(28)), quint8(24));
}

void TestPictures::saveBmpReplacesAnEarlierFile()
{
    testsupport::TempWorkspace workspace;
    const QString path = workspace.file(QStringLiteral("objects/fon.bmp"));
    tk::saveBmp(testsupport::patternPicture(40, 30), path);
    // The new picture is smaller and mirrored, so leftover bytes or rows from the 40 x 30 file
    // would break the comparison.
    const QImage smaller = testsupport::patternPicture(5, 3).mirrored();
    tk::saveBmp(smaller, path);
    QCOMPARE(tk::loadPicture(path), smaller);
}

void TestPictures::saveBmpFailureNamesTheFile_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QString>("expected");
    QTest::newRow("missing folder") << QStringLiteral("missing/qwer.bmp") << testsupport::patternPicture(2, 2)
                                    << QStringLiteral("Cannot create file \"%1\": ");
    // Saving onto an existing folder must fail to create the file and must leave the folder in
    // place.
    QTest::newRow("path is a folder") << QStringLiteral("images") << testsupport::patternPicture(2, 2)
                                      << QStringLiteral("Cannot create file \"%1\": ");
    // A null QImage is refused before any file is made.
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
        tk::saveBmp(picture, path);
        // QFAIL returns from the test function rather than throwing, so the catch below cannot
        // swallow it.
        QFAIL("no exception");
    } catch (const tk::Error &error) {
        QVERIFY2(error.message().startsWith(expected.arg(path)), qPrintable(error.message()));
    }
    // The folder row keeps its folder; every other row must leave no file at the path.
    QVERIFY(QFileInfo(path).isDir() || !QFileInfo::exists(path));
    // Hidden files are listed too, so a leftover temporary file in images fails the test.
    QCOMPARE(QDir(workspace.images()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A write that fails half-way (here: a file size limit, as on a full disk) leaves the earlier
// picture as it was and no temporary file behind.
void TestPictures::failedWriteKeepsTheEarlierFile()
{
    testsupport::TempWorkspace workspace;
    const QString path = workspace.file(QStringLiteral("images/qwer.bmp"));
    const QImage earlier = testsupport::patternPicture(10, 10);
    // The earlier picture is saved before any limit is in place.
    tk::saveBmp(earlier, path);
    const QByteArray before = testsupport::readFile(path);

    QString message;
    {
        // The 200 x 200 picture needs 200 x 200 x 3 = 120000 bytes of 24-bit pixels, far past 16
        // KiB, so the save fails part-way. The scope restores the old limit before the checks run.
        FileSizeLimit limit(16 * 1024);
        try {
            tk::saveBmp(testsupport::patternPicture(200, 200), path);
        } catch (const tk::Error &error) {
            message = error.message();
        }
    }
    // The message must carry the write-failure prefix with the path of the file being replaced.
    QVERIFY2(message.startsWith(QStringLiteral("Cannot write file \"%1\": ").arg(path)), qPrintable(message));
    // The earlier file must be byte-for-byte unchanged, so the failed save never wrote over it.
    QCOMPARE(testsupport::readFile(path), before);
    QCOMPARE(QDir(workspace.images()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("qwer.bmp")});
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
