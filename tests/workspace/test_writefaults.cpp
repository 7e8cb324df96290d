// The object writers and the BMP writer with writes failing part-way: each runs in a child
// process whose files cannot grow past a given size, and the parent checks what is left on disk.
#include "graphics/error.h"
#include "graphics/pictures.h"
#include "support/testsupport.h"
#include "support/writelimit.h"
#include "workspace/objectfiles.h"
#include "workspace/paths.h"

#include <QDir>
#include <QTest>

using testsupport::readFile;
using testsupport::writeFile;

namespace {

enum class Writer { Bmp, Background, Active };

QStringList zeroEntries()
{
    return QStringList(ws::sequenceEntryCount, QStringLiteral("0"));
}

// The files every writer may touch, in the objects folder.
const QStringList touchedFiles{QStringLiteral("obj.bvt"), QStringLiteral("obj.bmp"), QStringLiteral("obj1.bmp")};

// The strip copy is larger than the object file, and the main-frame picture larger than the
// strip copy, so a limit can fall after each of the three files.
const QImage strip = testsupport::patternPicture(160, 20);  // 9 654 bytes as a BMP
const QImage mainFrame = testsupport::patternPicture(100, 100); // 30 054 bytes as a BMP

void runWriter(Writer writer, const QString &objects)
{
    switch (writer) {
    case Writer::Bmp:
        gfx::saveBmp(mainFrame, objects + QStringLiteral("/obj.bmp"));
        break;
    case Writer::Background:
        ws::writeBackgroundObject(QStringLiteral(" obj "), mainFrame);
        break;
    case Writer::Active:
        ws::writeActiveObject(QStringLiteral("obj"), 16, 5, zeroEntries(), strip, [] { return mainFrame; });
        break;
    }
}

} // namespace

class WriteFaultsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_objects;
    QHash<QString, QByteArray> m_old;
    QHash<QString, QByteArray> m_new;

    void useWorkspace(const QString &dir)
    {
        ws::setWorkingDirectoryAccessor([dir] { return dir; });
    }

private slots:
    void initTestCase()
    {
        // What each writer writes when nothing stops it, made in a workspace of its own.
        QTemporaryDir reference;
        QVERIFY(QDir(reference.path()).mkpath(QStringLiteral("objects")));
        useWorkspace(reference.path());
        const QString objects = reference.path() + QStringLiteral("/objects");
        runWriter(Writer::Active, objects);
        for (const QString &name : touchedFiles)
            m_new[name] = readFile(objects + QLatin1Char('/') + name);
        QCOMPARE(m_new[QStringLiteral("obj.bmp")].size(), 30054);
        QCOMPARE(m_new[QStringLiteral("obj1.bmp")].size(), 9654);
        QCOMPARE(m_new[QStringLiteral("obj.bvt")], ws::activeObjectBytes(16, 5, zeroEntries()));
        m_new[QStringLiteral("fon")] = ws::backgroundObjectBytes();
    }

    void init()
    {
        QVERIFY(m_dir.isValid());
        m_objects = m_dir.path() + QStringLiteral("/objects");
        QDir(m_objects).removeRecursively();
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("objects")));
        useWorkspace(m_dir.path());
        // Earlier files with other contents, each larger than what a small limit lets through.
        m_old.clear();
        m_old[QStringLiteral("obj.bvt")] = QByteArray(700, 'x');
        m_old[QStringLiteral("obj1.bmp")] = QByteArray(800, 'y');
        m_old[QStringLiteral("obj.bmp")] = QByteArray(900, 'z');
        for (auto it = m_old.cbegin(); it != m_old.cend(); ++it)
            QVERIFY(writeFile(m_objects + QLatin1Char('/') + it.key(), it.value()));
    }

    void cleanup() { ws::setWorkingDirectoryAccessor(nullptr); }

    void failingWrites_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QString>("failingFile"); // empty when the write succeeds
        QTest::addColumn<QStringList>("replaced");  // files that hold their new bytes afterwards

        const QStringList none;
        for (qint64 limit : {0, 1, 53, 54, 1000, 4096, 30053})
            QTest::addRow("bmp, limit %lld", limit) << Writer::Bmp << limit << QStringLiteral("obj.bmp") << none;
        QTest::addRow("bmp, exactly fits") << Writer::Bmp << qint64(30054) << QString() << QStringList{QStringLiteral("obj.bmp")};

        for (qint64 limit : {0, 4})
            QTest::addRow("background, object file, limit %lld", limit) << Writer::Background << limit << QStringLiteral("obj.bvt") << none;
        for (qint64 limit : {5, 100, 20000, 30053})
            QTest::addRow("background, picture, limit %lld", limit)
                << Writer::Background << limit << QStringLiteral("obj.bmp") << QStringList{QStringLiteral("obj.bvt")};

        for (qint64 limit : {0, 8, 302})
            QTest::addRow("active, object file, limit %lld", limit) << Writer::Active << limit << QStringLiteral("obj.bvt") << none;
        for (qint64 limit : {303, 5000, 9653})
            QTest::addRow("active, strip copy, limit %lld", limit)
                << Writer::Active << limit << QStringLiteral("obj1.bmp") << QStringList{QStringLiteral("obj.bvt")};
        for (qint64 limit : {9654, 20000, 30053})
            QTest::addRow("active, main frame, limit %lld", limit)
                << Writer::Active << limit << QStringLiteral("obj.bmp") << QStringList{QStringLiteral("obj.bvt"), QStringLiteral("obj1.bmp")};
        QTest::addRow("active, all fit") << Writer::Active << qint64(30054) << QString() << touchedFiles;
    }

    // The earlier file survives byte for byte, no temporary file is left, and the message names
    // the file and the reason.
    void failingWrites()
    {
        QFETCH(Writer, writer);
        QFETCH(qint64, limit);
        QFETCH(QString, failingFile);
        QFETCH(QStringList, replaced);

        const testsupport::ChildOutcome outcome =
            testsupport::runInChildWithWriteLimit(limit, [&] { runWriter(writer, m_objects); });
        QVERIFY(outcome.exitedNormally);
        if (failingFile.isEmpty()) {
            QCOMPARE(outcome.failure, QString());
        } else {
            QVERIFY2(outcome.failure.contains(QLatin1Char('"') + m_objects + QLatin1Char('/') + failingFile + QLatin1Char('"')),
                     qPrintable(outcome.failure));
            QVERIFY2(outcome.failure.contains(QStringLiteral("File too large")), qPrintable(outcome.failure));
        }

        QCOMPARE(testsupport::folderEntries(m_objects), (QStringList{QStringLiteral("obj.bmp"), QStringLiteral("obj.bvt"), QStringLiteral("obj1.bmp")}));
        for (const QString &name : touchedFiles) {
            const QByteArray bytes = readFile(m_objects + QLatin1Char('/') + name);
            if (!replaced.contains(name))
                QVERIFY2(bytes == m_old[name], qPrintable(name + QStringLiteral(" changed")));
            else if (writer == Writer::Background && name == QStringLiteral("obj.bvt"))
                QCOMPARE(bytes, m_new[QStringLiteral("fon")]);
            else
                QVERIFY2(bytes == m_new[name], qPrintable(name + QStringLiteral(" is not the complete new file")));
        }
    }

    // A file the writer cannot replace because a folder stands in its place is left alone, and
    // nothing is left beside it.
    void folderInTheFilesPlace()
    {
        QVERIFY(QFile::remove(m_objects + QStringLiteral("/obj.bmp")));
        QVERIFY(QDir(m_objects).mkdir(QStringLiteral("obj.bmp")));
        try {
            gfx::saveBmp(mainFrame, m_objects + QStringLiteral("/obj.bmp"));
            QFAIL("a folder was replaced by a picture");
        } catch (const gfx::Error &failure) {
            QVERIFY2(failure.message().contains(m_objects + QStringLiteral("/obj.bmp")), qPrintable(failure.message()));
        }
        QVERIFY(QFileInfo(m_objects + QStringLiteral("/obj.bmp")).isDir());
        QCOMPARE(testsupport::folderEntries(m_objects), (QStringList{QStringLiteral("obj.bmp"), QStringLiteral("obj.bvt"), QStringLiteral("obj1.bmp")}));
    }
};

QTEST_APPLESS_MAIN(WriteFaultsTest)
#include "test_writefaults.moc"
