#include "fuzz/readerchecks.h"
#include "fuzz/scratchfile.h"

#include "graphics/pictures.h"
#include "support/testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <exception>

namespace {

const QString sourceDir = QStringLiteral(BREVANTO_SOURCE_DIR);

struct Target {
    QString name;
    QStringList seedDirs; // absolute
};

// The targets and their seed folders as fuzz/targets.txt lists them.
QList<Target> listedTargets()
{
    QFile list(sourceDir + QStringLiteral("/fuzz/targets.txt"));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qUtf8Printable(list.fileName()));
    QList<Target> targets;
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        Target target{fields.takeFirst(), {}};
        for (const QString &dir : fields)
            target.seedDirs << sourceDir + QLatin1Char('/') + dir;
        targets << target;
    }
    return targets;
}

QStringList filesUnder(const QString &dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

QString regressionDir(const QString &target)
{
    return sourceDir + QStringLiteral("/fuzz/regressions/") + target;
}

QStringList refusalsSeen;

void recordRefusal(const QString &message)
{
    refusalsSeen << message;
}

} // namespace

class FuzzReplayTest : public QObject {
    Q_OBJECT

private slots:
    // A listed target without an entry point, or with seed folders that are gone or empty,
    // would make the replay below pass without replaying anything.
    void everyTargetIsRunnable()
    {
        const QList<Target> targets = listedTargets();
        QVERIFY(!targets.isEmpty());
        for (const Target &target : targets) {
            QVERIFY2(fuzz::entryPoint(target.name), qPrintable(target.name));
            QVERIFY2(!target.seedDirs.isEmpty(), qPrintable(target.name));
            for (const QString &dir : target.seedDirs)
                QVERIFY2(!filesUnder(dir).isEmpty(), qPrintable(target.name + QStringLiteral(": ") + dir));
        }
        QVERIFY(!fuzz::entryPoint(QStringLiteral("no such target")));
    }

    // Kept crash inputs sit in a folder named after a listed target, or they are never replayed.
    void regressionsBelongToListedTargets()
    {
        QStringList names;
        for (const Target &target : listedTargets())
            names << target.name;
        const QStringList folders =
            QDir(sourceDir + QStringLiteral("/fuzz/regressions")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &folder : folders)
            QVERIFY2(names.contains(folder), qPrintable(folder));
    }

    // Each input is written over the previous one: a shorter input must not keep the tail of a
    // longer one, which would replay a different file than the one that crashed.
    void scratchFileHoldsExactlyTheLastInput()
    {
        const QString path = fuzz::ScratchFile::write(QStringLiteral("bmp"), QByteArray(5000, 'x'));
        QCOMPARE(fuzz::ScratchFile::write(QStringLiteral("bmp"), QByteArrayLiteral("BM\0z")), path);
        QCOMPARE(testsupport::readFile(path), QByteArrayLiteral("BM\0z"));
        fuzz::ScratchFile::write(QStringLiteral("bmp"), QByteArray());
        QCOMPARE(QFileInfo(path).size(), 0);
        QVERIFY(path.endsWith(QLatin1String(".bmp")));
    }

    // The icon seeds must decode, or the fuzzer would start the icon reader from nothing but
    // refusals.
    void iconSeedsDecode_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::newRow("32-bit") << QStringLiteral("rgba32.ico") << QSize(16, 16);
        QTest::newRow("two sizes, the first read") << QStringLiteral("two-sizes.ico") << QSize(8, 8);
        QTest::newRow("PNG inside") << QStringLiteral("png-inside.ico") << QSize(32, 32);
    }

    void iconSeedsDecode()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        const QImage picture = gfx::loadPicture(sourceDir + QStringLiteral("/fuzz/seeds/pictures/") + file);
        QCOMPARE(picture.size(), size);
        QCOMPARE(picture.format(), QImage::Format_RGB32);
    }

    // The level seeds name the pictures and tileset files the entry point writes beside each
    // input. Were a name to drift, every seed would be refused at its first picture and the
    // replay would still pass, while the fuzzer started from nothing but refusals.
    void levelSeedsOpen_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList seeds = filesUnder(sourceDir + QStringLiteral("/fuzz/seeds/levelfile"));
        QVERIFY(!seeds.isEmpty());
        for (const QString &file : seeds)
            QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
    }

    void levelSeedsOpen()
    {
        QFETCH(QString, file);
        refusalsSeen.clear();
        fuzz::observeRefusals(recordRefusal);
        const QString problem = fuzz::checkLevelFile(testsupport::readFile(file));
        fuzz::observeRefusals(nullptr);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY2(refusalsSeen.isEmpty(), qPrintable(refusalsSeen.join(QLatin1Char('\n'))));
    }

    // The composition seeds name the tileset the entry point writes beside each input, and
    // must open with it; the seeds named "refused-..." must be refused, and reach that refusal.
    void compositionSeeds_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList seeds = filesUnder(sourceDir + QStringLiteral("/fuzz/seeds/composition"));
        QVERIFY(!seeds.isEmpty());
        for (const QString &file : seeds)
            QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
    }

    void compositionSeeds()
    {
        QFETCH(QString, file);
        refusalsSeen.clear();
        fuzz::observeRefusals(recordRefusal);
        const QString problem = fuzz::checkCompositionFile(testsupport::readFile(file));
        fuzz::observeRefusals(nullptr);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        if (QFileInfo(file).fileName().startsWith(QLatin1String("refused-")))
            QCOMPARE(refusalsSeen.size(), 1);
        else
            QVERIFY2(refusalsSeen.isEmpty(), qPrintable(refusalsSeen.join(QLatin1Char('\n'))));
    }

    void replay_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("file");
        for (const Target &target : listedTargets()) {
            QStringList files;
            for (const QString &dir : target.seedDirs)
                files << filesUnder(dir);
            files << filesUnder(regressionDir(target.name));
            for (const QString &file : files)
                QTest::addRow("%s: %s", qPrintable(target.name), qPrintable(QDir(sourceDir).relativeFilePath(file)))
                    << target.name << file;
        }
    }

    // Every seed and every kept crash input goes through the target's entry point as the fuzzer
    // gave it; the entry point's checks must all hold.
    void replay()
    {
        QFETCH(QString, target);
        QFETCH(QString, file);
        const fuzz::EntryPoint run = fuzz::entryPoint(target);
        QVERIFY(run);
        QFile input(file);
        QVERIFY2(input.open(QIODevice::ReadOnly), qPrintable(input.errorString()));
        const QByteArray bytes = input.readAll();
        QString problem;
        try {
            problem = run(bytes);
        } catch (const std::exception &e) {
            problem = QStringLiteral("exception escaped: ") + QString::fromLocal8Bit(e.what());
        }
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

QTEST_MAIN(FuzzReplayTest)
#include "test_replay.moc"
