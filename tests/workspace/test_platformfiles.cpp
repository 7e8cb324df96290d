// File handling that differs between platforms, run on Linux and, in the Windows build, under
// Wine: working directories typed with the platform's own separators, file names in Cyrillic
// (also through the readers that call the system directly), CR LF line ends kept byte for byte,
// and whole-file writes that replace an existing file.
#include "support/testsupport.h"
#include "graphics/pictures.h"
#include "graphics/pngdecode.h"
#include "graphics/readonlyfile.h"
#include "graphics/wholefile.h"
#include "workspace/objectfiles.h"
#include "workspace/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using testsupport::readFile;
using testsupport::TempWorkspace;
using testsupport::writeFile;

Q_DECLARE_METATYPE(gfx::Durability)

class PlatformFilesTest : public QObject {
    Q_OBJECT

private:
    QString m_dir;

    void useDirectory(const QString &dir)
    {
        m_dir = dir;
        ws::setWorkingDirectoryAccessor([this] { return m_dir; });
    }

private slots:
    void cleanup() { ws::setWorkingDirectoryAccessor(nullptr); }

    // The working directory as a user types it: with the platform's separators ("\" on
    // Windows), with one at the end, and object names holding "\" or Cyrillic letters.
    void objectsUnderTypedDirectory_data()
    {
        QTest::addColumn<bool>("separatorAtEnd");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("relativeFile");

        QTest::newRow("native separators") << false << "sea" << "objects/sea";
        QTest::newRow("native separator at the end") << true << "sea" << "objects/sea";
        QTest::newRow("name with backslash") << false << "deep\\sea" << "objects/deep/sea";
        QTest::newRow("Cyrillic name") << false << QStringLiteral("море") << QStringLiteral("objects/море");
        QTest::newRow("Cyrillic name, separator at the end")
            << true << QStringLiteral("Ёлка_ж") << QStringLiteral("objects/Ёлка_ж");
    }

    void objectsUnderTypedDirectory()
    {
        QFETCH(bool, separatorAtEnd);
        QFETCH(QString, name);
        QFETCH(QString, relativeFile);
        TempWorkspace work;
        QVERIFY(QDir(work.objects()).mkpath(QStringLiteral("deep")));
        QString typed = QDir::toNativeSeparators(work.path());
        if (separatorAtEnd)
            typed += QDir::separator();
        useDirectory(typed);

        const QImage picture = testsupport::patternPicture(5, 3);
        ws::writeBackgroundObject(name, picture);
        const QString objectFile = work.file(relativeFile + QStringLiteral(".bvt"));
        QCOMPARE(readFile(objectFile), QByteArray("fon\r\n"));
        QCOMPARE(ws::readObjectKind(ws::objectFilePath(name)), ws::kindFon);
        QCOMPARE(gfx::loadBmp(work.file(relativeFile + QStringLiteral(".bmp"))).convertToFormat(QImage::Format_RGB32),
                 picture);
        // The name on disk is the name typed, not a transcoding of it.
        QVERIFY2(QDir(QFileInfo(objectFile).path()).entryList(QDir::Files).contains(QFileInfo(objectFile).fileName()),
                 qPrintable(QDir(QFileInfo(objectFile).path()).entryList(QDir::Files).join(QLatin1Char(','))));
    }

    // Every line of an active object file ends in CR LF on disk, whatever the platform's own
    // line end, and reading it back gives the first line without the CR LF.
    void activeObjectKeepsCrLf()
    {
        TempWorkspace work;
        useDirectory(QDir::toNativeSeparators(work.path()));
        const QImage strip = testsupport::patternPicture(32, 16);
        QStringList entries;
        for (int i = 0; i < ws::sequenceEntryCount; ++i)
            entries << QString::number(i % 7);
        const QString name = QStringLiteral("герой");
        ws::writeActiveObject(name, 2, 1, entries, strip, [&] { return strip.copy(0, 0, 16, 16); });

        const QByteArray bytes = readFile(work.file(QStringLiteral("objects/герой.bvt")));
        QCOMPARE(bytes, ws::activeObjectBytes(2, 1, entries));
        QCOMPARE(bytes.count('\n'), 99);
        QCOMPARE(bytes.count("\r\n"), 99);
        QCOMPARE(ws::readObjectKind(ws::objectFilePath(name)), ws::kindActive);
    }

    // A whole-file write onto an existing file replaces it, leaves no temporary file behind, and
    // works for names the platform's 8-bit code page cannot spell.
    void wholeFileWriteReplaces_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<gfx::Durability>("durability");

        QTest::newRow("synced") << "qwer.bmp" << gfx::Durability::Synced;
        QTest::newRow("scratch") << "qwer.bmp" << gfx::Durability::Scratch;
        QTest::newRow("synced, Cyrillic name") << QStringLiteral("плитки.bmp") << gfx::Durability::Synced;
        QTest::newRow("scratch, Cyrillic name") << QStringLiteral("плитки.bmp") << gfx::Durability::Scratch;
    }

    void wholeFileWriteReplaces()
    {
        QFETCH(QString, fileName);
        QFETCH(gfx::Durability, durability);
        TempWorkspace work;
        const QString path = QDir::toNativeSeparators(work.images() + QLatin1Char('/') + fileName);
        QVERIFY(writeFile(path, QByteArray(4096, 'o')));

        const QByteArray bytes("new\r\ncontents\r\n");
        gfx::writeWholeFile(path, [&bytes](QIODevice &file) { return gfx::writeAll(file, bytes.constData(), bytes.size()); },
                            durability);
        QCOMPARE(readFile(work.images() + QLatin1Char('/') + fileName), bytes);
        QCOMPARE(testsupport::folderEntries(work.images()), QStringList{fileName});
    }

    // The tileset bitmap, written as a scratch file, replaces the one before it.
    void scratchBitmapReplaces()
    {
        TempWorkspace work;
        const QString path = work.images() + QStringLiteral("/тайлы.bmp");
        gfx::saveScratchBmp(testsupport::patternPicture(4, 4), path);
        const QImage second = testsupport::patternPicture(6, 2).mirrored();
        gfx::saveScratchBmp(second, path);
        QCOMPARE(gfx::loadBmp(path).convertToFormat(QImage::Format_RGB32), second.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(testsupport::folderEntries(work.images()), QStringList{QStringLiteral("тайлы.bmp")});
    }

    // The readers that open files through the system's own calls, not through Qt, take names
    // in Cyrillic and read at the offsets asked for.
    void directReadersTakeCyrillicNames()
    {
        TempWorkspace work;
        const QImage picture = testsupport::patternPicture(7, 5);
        const QString png = work.images() + QStringLiteral("/тайлы.png");
        QVERIFY(picture.save(png, "PNG"));
        QCOMPARE(gfx::decodePng(png).convertToFormat(QImage::Format_RGB32), picture);

        QByteArray bytes;
        for (int i = 0; i < 100000; ++i)
            bytes += char(i * 7 % 251);
        const QString path = work.file(QStringLiteral("данные.bin"));
        QVERIFY(writeFile(path, bytes));
        gfx::ReadOnlyFile file(path);
        QCOMPARE(file.size(), qint64(bytes.size()));
        QByteArray read(30000, '\0');
        QVERIFY(file.readAt(70000, reinterpret_cast<uchar *>(read.data()), read.size()));
        QCOMPARE(read, bytes.mid(70000));
        QVERIFY(file.readAt(3, reinterpret_cast<uchar *>(read.data()), 5));
        QCOMPARE(read.left(5), bytes.mid(3, 5));
        QVERIFY(!file.readAt(99990, reinterpret_cast<uchar *>(read.data()), 20));
        QCOMPARE(gfx::ReadOnlyFile(work.file(QStringLiteral("нет.bin"))).size(), qint64(-1));
    }
};

QTEST_MAIN(PlatformFilesTest)
#include "test_platformfiles.moc"
