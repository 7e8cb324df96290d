/*
 * Tests the workspace path helpers and the object file writers. Each test points the workspace at
 * a folder through the accessor in useDirectory, then checks path strings, or the bytes and
 * pictures written into a TempWorkspace. The data functions feed their rows through QTest columns,
 * which QFETCH and QTEST read back by name. cleanup clears the accessor after every test function.
 */
#include "support/testsupport.h"
#include "graphics/error.h"
#include "workspace/objectfiles.h"
#include "workspace/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

using testsupport::readFile;
using testsupport::TempWorkspace;
using testsupport::writeFile;

class WorkspaceTest : public QObject {
    Q_OBJECT

private:
    // The accessor lambda reads this at each call, so a new useDirectory takes effect without
    // registering anything else.
    QString m_dir;

    void useDirectory(const QString &dir)
    {
        m_dir = dir;
        // The lambda captures this, so cleanup must reset the accessor before the test object goes
        // away.
        ws::setWorkingDirectoryAccessor([this] { return m_dir; });
    }

    static QStringList entriesCountingLines()
    {
        // Entry i holds its own line number, so any misplaced line shows.
        QStringList entries;
        for (int slot = 1; slot <= 6; ++slot)
            for (runtime::Direction direction : runtime::directions)
                for (runtime::AnimationKind kind : runtime::animationKinds)
                    entries << QString::number(ws::sequenceLine(slot, direction, kind));
        return entries;
    }

private slots:
    void cleanup() { ws::setWorkingDirectoryAccessor(nullptr); }

    // The rows show that the object file path trims both the name and the directory. The dialog
    // folders and the tileset bitmap keep the directory untrimmed, an empty name gives ".bvt", and
    // a backslash in the name becomes a subfolder.
    void paths_data()
    {
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("objectFile");
        QTest::addColumn<QString>("objectsDialog");
        QTest::addColumn<QString>("tilesetBitmap");

        QTest::newRow("plain") << "/w" << "sea" << "/w/objects/sea.bvt" << "/w/objects" << "/w/images/qwer.bmp";
        QTest::newRow("blanks around name and dir")
            << "  /w \t" << " sea\n" << "/w/objects/sea.bvt" << "  /w \t/objects" << "  /w \t/images/qwer.bmp";
        QTest::newRow("empty name") << "/w" << "" << "/w/objects/.bvt" << "/w/objects" << "/w/images/qwer.bmp";
        QTest::newRow("name with separator") << "/w" << "sub\\sea" << "/w/objects/sub/sea.bvt" << "/w/objects"
                                             << "/w/images/qwer.bmp";
    }

    void paths()
    {
        QFETCH(QString, dir);
        QFETCH(QString, name);
        useDirectory(dir);
        QTEST(ws::objectFilePath(name), "objectFile");
        QTEST(ws::objectsDialogDir(), "objectsDialog");
        QTEST(ws::tilesetBitmapPath(), "tilesetBitmap");
        // The picture and strip-copy paths come from the object file path with ".bvt" (4
        // characters) chopped off. For example, "/w/objects/sea.bvt" gives "/w/objects/sea.bmp"
        // and "/w/objects/sea1.bmp".
        QCOMPARE(ws::objectPicturePath(name), ws::objectFilePath(name).chopped(4) + QStringLiteral(".bmp"));
        QCOMPARE(ws::stripCopyPath(name), ws::objectFilePath(name).chopped(4) + QStringLiteral("1.bmp"));
    }

    void untrimmedImagePaths()
    {
        // A directory ending in a blank is kept as given. imagesDialogDir ends with a slash and
        // stripDialogDir does not.
        useDirectory(QStringLiteral("/w "));
        QCOMPARE(ws::imagesDialogDir(), QStringLiteral("/w /images/"));
        QCOMPARE(ws::stripDialogDir(), QStringLiteral("/w /images"));
        QCOMPARE(ws::eventIconPath(8), QStringLiteral("/w /images/event8.bmp"));
    }

    // The files beside an object file, also for a file chosen without the usual extension.
    void siblingPath_data()
    {
        QTest::addColumn<QString>("objectFile");
        QTest::addColumn<int>("sibling");
        QTest::addColumn<QString>("path");
        const int picture = int(ws::Sibling::Picture);
        QTest::newRow("picture") << "/w/objects/sea.bvt" << picture << "/w/objects/sea.bmp";
        QTest::newRow("strip copy") << "/w/objects/sea.bvt" << int(ws::Sibling::StripCopy) << "/w/objects/sea1.bmp";
        QTest::newRow("tileset") << "/w/objects/sea.bvt" << int(ws::Sibling::Tileset) << "/w/objects/sea.tsx";
        QTest::newRow("frames picture") << "/w/objects/sea.bvt" << int(ws::Sibling::FramesPicture)
                                        << "/w/objects/sea-frames.png";
        // Only an extension after the last separator is replaced. "/w/my.objects/sea" gets ".bmp"
        // appended, and "sea.old.txt" loses only ".txt".
        QTest::newRow("no extension") << "/w/objects/sea" << picture << "/w/objects/sea.bmp";
        QTest::newRow("dotted folder, no extension") << "/w/my.objects/sea" << picture << "/w/my.objects/sea.bmp";
        QTest::newRow("two dots") << "/w/sea.old.txt" << picture << "/w/sea.old.bmp";
        // Backslash separators stay as they are in the result.
        QTest::newRow("backslashes") << "C:\\w\\objects\\sea.bvt" << int(ws::Sibling::StripCopy)
                                     << "C:\\w\\objects\\sea1.bmp";
    }

    void siblingPath()
    {
        QFETCH(QString, objectFile);
        QFETCH(int, sibling);
        QTEST(ws::siblingPath(objectFile, ws::Sibling(sibling)), "path");
    }

    void backgroundObjectIsFiveBytes()
    {
        TempWorkspace work;
        // The blanks after the directory and around the name are trimmed away, so the files still
        // land in objects/sea.*.
        useDirectory(work.path() + QStringLiteral("  "));
        const QImage picture = testsupport::patternPicture(7, 5);
        ws::writeBackgroundObject(QStringLiteral(" sea "), picture);
        // A background object file is only its kind line, "fon" with CRLF, 5 bytes.
        QCOMPARE(readFile(work.file(QStringLiteral("objects/sea.bvt"))), QByteArray("fon\r\n"));
        QImage saved(work.file(QStringLiteral("objects/sea.bmp")));
        QCOMPARE(saved.size(), picture.size());
        // The loaded BMP is converted to RGB32 before comparing, because its loaded format may
        // differ from the source picture.
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), picture);
    }

    void activeObjectLineOrder()
    {
        TempWorkspace work;
        useDirectory(work.path());
        const QImage strip = testsupport::patternPicture(64, 16);
        // The frame lambda cuts the 16x16 square at x 16, which must come back as hero.bmp. The
        // whole strip becomes hero1.bmp.
        ws::writeActiveObject(QStringLiteral("hero"), -3, 12, entriesCountingLines(), strip,
                              [&] { return strip.copy(16, 0, 16, 16); });
        const QList<QByteArray> lines = readFile(work.file(QStringLiteral("objects/hero.bvt"))).split('\n');
        QCOMPARE(lines.size(), 100); // 99 lines, each ended, then nothing
        QVERIFY(lines.last().isEmpty());
        // The first three lines are the kind and the two numbers given to writeActiveObject, in
        // that order.
        QCOMPARE(lines[0], QByteArray("active\r"));
        QCOMPARE(lines[1], QByteArray("-3\r"));
        QCOMPARE(lines[2], QByteArray("12\r"));
        for (int line = 4; line <= 99; ++line)
            QCOMPARE(lines[line - 1], QByteArray::number(line) + '\r');
        // These fixed values pin the line mapping independently of entriesCountingLines.
        QCOMPARE(ws::sequenceLine(1, runtime::Direction::Up, runtime::AnimationKind::Rest), 8);
        QCOMPARE(ws::sequenceLine(6, runtime::Direction::Right, runtime::AnimationKind::Rest), 84);
        QCOMPARE(ws::sequenceLine(2, runtime::Direction::Down, runtime::AnimationKind::Destruction), 35);
        QCOMPARE(QImage(work.file(QStringLiteral("objects/hero1.bmp"))).convertToFormat(QImage::Format_RGB32), strip);
        QCOMPARE(QImage(work.file(QStringLiteral("objects/hero.bmp"))).convertToFormat(QImage::Format_RGB32),
                 strip.copy(16, 0, 16, 16));
    }

    void freshActiveObjectHoldsZeros()
    {
        QStringList zeros;
        for (int i = 0; i < ws::sequenceEntryCount; ++i)
            zeros << QStringLiteral("0");
        QByteArray expected("active\r\n1\r\n1\r\n");
        for (int i = 0; i < 96; ++i)
            expected += "0\r\n";
        // The expected bytes hold 96 zero lines, so this comparison also holds only when
        // sequenceEntryCount is 96.
        QCOMPARE(ws::activeObjectBytes(1, 1, zeros), expected);
    }

    void emptyNameWritesDotFiles()
    {
        TempWorkspace work;
        useDirectory(work.path());
        // An empty name is not refused. It writes the files ".bvt" and ".bmp".
        ws::writeBackgroundObject(QString(), testsupport::patternPicture(3, 3));
        QVERIFY(QFileInfo::exists(work.file(QStringLiteral("objects/.bvt"))));
        QVERIFY(QFileInfo::exists(work.file(QStringLiteral("objects/.bmp"))));
    }

    void missingFolderWritesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("no objects folder") << "sea";
        // Here the objects folder exists but the subfolder "deep" does not.
        QTest::newRow("subfolder that does not exist") << "deep\\sea";
    }

    void missingFolderWritesNothing()
    {
        QFETCH(QString, name);
        TempWorkspace work;
        useDirectory(work.path());
        // Only the plain-name row removes the objects folder itself.
        if (!name.contains(QLatin1Char('\\')))
            QVERIFY(QDir(work.objects()).removeRecursively());
        QVERIFY_THROWS_EXCEPTION(gfx::Error, ws::writeBackgroundObject(name, testsupport::patternPicture(3, 3)));
        // This checks that the failed write left no file in the workspace folder itself.
        const QStringList left = QDir(work.path()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(','))));
        QVERIFY(!QFileInfo::exists(ws::objectFilePath(name)));
    }

    // The object file is written before the picture, so a failed picture save still leaves the
    // complete object file behind.
    void failedPictureKeepsObjectFileAndOldPicture()
    {
        TempWorkspace work;
        useDirectory(work.path());
        // A folder standing where the picture should go makes the picture save fail.
        QVERIFY(QDir(work.objects()).mkdir(QStringLiteral("sea.bmp")));
        QVERIFY_THROWS_EXCEPTION(gfx::Error, ws::writeBackgroundObject(QStringLiteral("sea"), testsupport::patternPicture(4, 4)));
        QCOMPARE(readFile(work.file(QStringLiteral("objects/sea.bvt"))), QByteArray("fon\r\n"));
        QVERIFY(QFileInfo(work.file(QStringLiteral("objects/sea.bmp"))).isDir());
    }

    void replacingKeepsOldFileUntilComplete()
    {
        TempWorkspace work;
        useDirectory(work.path());
        // An earlier active object file with different contents is replaced.
        QVERIFY(writeFile(work.file(QStringLiteral("objects/sea.bvt")), "active\r\nold\r\n"));
        ws::writeBackgroundObject(QStringLiteral("sea"), testsupport::patternPicture(2, 2));
        QCOMPARE(readFile(work.file(QStringLiteral("objects/sea.bvt"))), QByteArray("fon\r\n"));
        const QStringList files = QDir(work.objects()).entryList(QDir::Files);
        // Exactly these two files remain, so the replacement leaves no extra file beside them.
        QCOMPARE(files, (QStringList{QStringLiteral("sea.bmp"), QStringLiteral("sea.bvt")}));
    }

    void readObjectKind_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("kind");
        // The kind is the first line with its CR and LF removed. Blanks and case are kept, an
        // empty file or an empty first line gives an empty string, and a file without any line end
        // still yields its text.
        QTest::newRow("fon") << QByteArray("fon\r\n") << "fon";
        QTest::newRow("active with more lines") << QByteArray("active\r\n16\r\n1\r\n") << "active";
        QTest::newRow("no line end") << QByteArray("fon") << "fon";
        QTest::newRow("LF only") << QByteArray("active\nx\n") << "active";
        QTest::newRow("blanks kept") << QByteArray(" fon \r\n") << " fon ";
        QTest::newRow("case kept") << QByteArray("FON\r\n") << "FON";
        QTest::newRow("empty file") << QByteArray() << "";
        QTest::newRow("empty first line") << QByteArray("\r\nfon\r\n") << "";
    }

    void readObjectKind()
    {
        QFETCH(QByteArray, bytes);
        TempWorkspace work;
        const QString path = work.file(QStringLiteral("objects/x.bvt"));
        QVERIFY(writeFile(path, bytes));
        QTEST(ws::readObjectKind(path), "kind");
    }

    void readObjectKindFailsOnMissingFile()
    {
        TempWorkspace work;
        const QString path = work.file(QStringLiteral("objects/none.bvt"));
        try {
            ws::readObjectKind(path);
            QFAIL("no error for a missing file");
        } catch (const gfx::Error &e) {
            // The error message must name the path it could not read.
            QVERIFY2(e.message().contains(path), qPrintable(e.message()));
        }
    }
};

QTEST_GUILESS_MAIN(WorkspaceTest)
#include "test_workspace.moc"
