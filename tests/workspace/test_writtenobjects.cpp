// The object files this run wrote: however a path names the file, which writers remember their
// object file, and which files an editor must ask about before replacing them.
#include "graphics/error.h"
#include "support/testsupport.h"
#include "workspace/objectfiles.h"
#include "workspace/paths.h"
#include "workspace/writtenobjects.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

using testsupport::TempWorkspace;

class WrittenObjectsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempWorkspace> m_work;

    QString objects(const QString &file) const { return m_work->objects() + QLatin1Char('/') + file; }

    static QStringList zeroEntries() { return QStringList(ws::sequenceEntryCount, QStringLiteral("0")); }

private slots:
    void init()
    {
        ws::forgetWrittenObjects();
        m_work = std::make_unique<TempWorkspace>();
        ws::setWorkingDirectoryAccessor([dir = m_work->path()] { return dir; });
    }

    void cleanup()
    {
        ws::setWorkingDirectoryAccessor(nullptr);
        m_work.reset();
    }

    void sameFileNamedOtherwise_data()
    {
        QTest::addColumn<QString>("path"); // %W stands for the workspace folder
        QTest::addColumn<bool>("written");

        QTest::newRow("as it was written") << "%W/objects/sea.bvt" << true;
        QTest::newRow("with . and ..") << "%W/images/.././objects//sea.bvt" << true;
        QTest::newRow("relative to the current folder") << "objects/sea.bvt" << true;
#ifndef Q_OS_WIN
        // Windows makes a link to a folder a shortcut file, which paths do not pass through.
        QTest::newRow("through a link to the folder") << "%W/link/sea.bvt" << true;
#endif
        QTest::newRow("another object in the folder") << "%W/objects/hill.bvt" << false;
        QTest::newRow("the object's picture") << "%W/objects/sea.bmp" << false;
        QTest::newRow("a missing file") << "%W/objects/lake.bvt" << false;
        QTest::newRow("a folder, which is nothing to replace") << "%W/objects" << false;
    }

    void sameFileNamedOtherwise()
    {
        QFETCH(QString, path);
        QFETCH(bool, written);
#ifndef Q_OS_WIN
        QVERIFY(QFile::link(m_work->objects(), m_work->file(QStringLiteral("link"))));
#endif
        QVERIFY(testsupport::writeFile(objects(QStringLiteral("hill.bvt")), "fon\r\n"));
        ws::writeBackgroundObject(QStringLiteral("sea"), testsupport::patternPicture(4, 4));
        testsupport::CurrentDirectory cd(m_work->path());

        path.replace(QStringLiteral("%W"), m_work->path());
        QCOMPARE(ws::writtenThisRun(path), written);
        QCOMPARE(ws::replacesForeignObject(path), !written && QFileInfo(path).isFile());
    }

    void writersRemember_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("remembered");

        QTest::newRow("background") << "background" << "none" << true;
        QTest::newRow("active") << "active" << "none" << true;
        // The object file is complete before the picture fails: the run wrote it.
        QTest::newRow("background whose picture cannot be saved") << "background" << "picture" << true;
        QTest::newRow("active whose main frame cannot be cut") << "active" << "picture" << true;
        QTest::newRow("background without an objects folder") << "background" << "no folder" << false;
        QTest::newRow("active without an objects folder") << "active" << "no folder" << false;
    }

    void writersRemember()
    {
        QFETCH(QString, writer);
        QFETCH(QString, fault);
        QFETCH(bool, remembered);
        if (fault == QStringLiteral("no folder"))
            QVERIFY(QDir(m_work->objects()).removeRecursively());
        if (fault == QStringLiteral("picture") && writer == QStringLiteral("background"))
            QVERIFY(QDir(m_work->objects()).mkpath(QStringLiteral("obj.bmp"))); // a folder in the picture's place
        // An earlier file of the name, which the write replaces when it can.
        if (fault != QStringLiteral("no folder"))
            QVERIFY(testsupport::writeFile(objects(QStringLiteral("obj.bvt")), "earlier\r\n"));

        const auto write = [&] {
            if (writer == QStringLiteral("background")) {
                ws::writeBackgroundObject(QStringLiteral(" obj "), testsupport::patternPicture(4, 4));
                return;
            }
            const QImage strip = testsupport::patternPicture(32, 8);
            ws::writeActiveObject(QStringLiteral("obj"), 4, 1, zeroEntries(), strip, [&] {
                if (fault == QStringLiteral("picture"))
                    throw gfx::Error(QStringLiteral("the frame cannot be cut"));
                return strip.copy(0, 0, 8, 8);
            });
        };
        if (fault == QStringLiteral("none"))
            write();
        else
            QVERIFY_THROWS_EXCEPTION(gfx::Error, write());

        QCOMPARE(ws::writtenThisRun(ws::objectFilePath(QStringLiteral("obj"))), remembered);
        QVERIFY(!ws::writtenThisRun(ws::objectPicturePath(QStringLiteral("obj"))));
        QVERIFY(!ws::replacesForeignObject(ws::objectFilePath(QStringLiteral("obj"))));
    }

    // An object file from before the run must be asked about until the run writes it; forgetting
    // what the run wrote (a new run) asks again.
    void foreignUntilWritten()
    {
        const QString path = ws::objectFilePath(QStringLiteral("walker"));
        QVERIFY(!ws::replacesForeignObject(path)); // nothing to replace
        QVERIFY(testsupport::writeFile(path, "active\r\n"));
        QVERIFY(ws::replacesForeignObject(path));
        ws::writeBackgroundObject(QStringLiteral("walker"), testsupport::patternPicture(4, 4));
        QVERIFY(!ws::replacesForeignObject(path));
        QVERIFY(ws::writtenThisRun(path));
        ws::forgetWrittenObjects();
        QVERIFY(ws::replacesForeignObject(path));
        QVERIFY(!ws::writtenThisRun(path));
    }
};

QTEST_GUILESS_MAIN(WrittenObjectsTest)
#include "test_writtenobjects.moc"
