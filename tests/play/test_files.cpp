// Reading a level's files once when play starts: active object files, what objects share, the
// files that cannot be read, and the objects' steering.
#include "graphics/error.h"
#include "play/objectfile.h"
#include "play/worldload.h"
#include "playfixture.h"
#include "support/testsupport.h"
#include "workspace/objectfiles.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <utility>

namespace {

QString errorOf(const std::function<void()> &run)
{
    try {
        run();
    } catch (const gfx::Error &error) {
        return error.message();
    }
    return QString();
}

// A background "ground" and an active object "hero" with its strip and tileset, in `work`.
std::pair<level::Placement, level::Placement> groundAndHero(const testsupport::TempWorkspace &work)
{
    const level::Placement ground =
        playfixture::background(work.objects(), QStringLiteral("ground"), testsupport::patternPicture(50, 40), {});
    const level::Placement hero = playfixture::active(work.objects(), QStringLiteral("hero"), 3, playfixture::Entries(),
                                                      playfixture::strip(3, {6, 6}), {});
    playfixture::writeTileset(work.objects(), QStringLiteral("hero"), 3, {6, 6}, {});
    return {ground, hero};
}

} // namespace

class FilesTest : public QObject {
    Q_OBJECT

private slots:
    void objectFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("frameCount");
        QTest::addColumn<QList<int>>("upAttack"); // the frames of direction 2, kind 3
        QTest::addColumn<QString>("error");

        const auto file = [](const QByteArray &count, const QMap<int, QByteArray> &lines, const char *end = "\r\n",
                             int lineCount = 99) {
            QByteArray bytes = "active" + QByteArray(end) + count + end + "1" + end;
            for (int line = 4; line <= lineCount; ++line)
                bytes += lines.value(line, "0") + end;
            return bytes;
        };
        // Direction 2 (up), kind 3 (attack): lines 4 + 16 (s - 1) + 4 + 2.
        const auto upAttack = [](int slot) { return 4 + 16 * (slot - 1) + 4 + 2; };
        QTest::newRow("frames in slot order")
            << file("8", {{upAttack(1), "3"}, {upAttack(2), "1"}, {upAttack(6), "8"}}) << 8 << QList<int>{3, 1, 8}
            << QString();
        QTest::newRow("empty slots and frames beyond the strip are left out")
            << file("4", {{upAttack(1), "0"}, {upAttack(2), "5"}, {upAttack(3), "-2"}, {upAttack(4), "4"}}) << 4
            << QList<int>{4} << QString();
        QTest::newRow("entries read as the creator reads them")
            << file("9", {{upAttack(1), " 2 "}, {upAttack(2), "2.5"}, {upAttack(3), "x"}, {upAttack(4), "3.5"}}) << 9
            << QList<int>{2, 2, 4} << QString();
        QTest::newRow("LF line ends") << file("8", {{upAttack(1), "7"}}, "\n") << 8 << QList<int>{7} << QString();
        QTest::newRow("frame count 0: no frames") << file("0", {{upAttack(1), "1"}}) << 0 << QList<int>() << QString();
        QTest::newRow("not active") << QByteArray("fon\r\n") << 0 << QList<int>()
                                    << QStringLiteral("not an active object file");
        QTest::newRow("empty") << QByteArray() << 0 << QList<int>() << QStringLiteral("not an active object file");
        QTest::newRow("98 lines") << file("8", {}, "\r\n", 98) << 0 << QList<int>()
                                  << QStringLiteral("holds 99 lines, this one 98");
        QTest::newRow("frame count not a number") << file("many", {}) << 0 << QList<int>()
                                                  << QStringLiteral("line 2 of the active object file");
        QTest::newRow("too large") << file("8", {{99, QByteArray(70000, '1')}}) << 0 << QList<int>()
                                   << QStringLiteral("not larger than 65536 bytes");
    }

    void objectFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, frameCount);
        QFETCH(QList<int>, upAttack);
        QFETCH(QString, error);
        testsupport::TempWorkspace work;
        const QString path = work.file(QStringLiteral("objects/o.bvt"));
        QVERIFY(testsupport::writeFile(path, bytes));
        if (!error.isEmpty()) {
            const QString message = errorOf([&] { play::readActiveObjectFile(path); });
            QVERIFY2(message.contains(path) && message.contains(error), qPrintable(message));
            return;
        }
        const play::ActiveObjectFile object = play::readActiveObjectFile(path);
        QCOMPARE(object.frameCount, frameCount);
        QCOMPARE(object.sequence(2, 3), upAttack);
    }

    // Every file is read once when play starts: objects that share a picture or an object file
    // share what was read.
    void filesAreReadOnce()
    {
        testsupport::TempWorkspace work;
        playfixture::Entries entries;
        entries.set(1, 1, 1, 2);
        const level::Placement hero =
            playfixture::active(work.objects(), QStringLiteral("hero"), 3, entries, playfixture::strip(3, {6, 6}), {});
        const level::Placement ground =
            playfixture::background(work.objects(), QStringLiteral("ground"), testsupport::patternPicture(50, 40), {});
        QList<level::Placement> placements;
        for (int i = 0; i < 50; ++i)
            placements << ground << hero;
        const play::World world = play::loadWorld(placements);
        QCOMPARE(world.actors().size(), 100);
        for (const play::Actor &actor : world.actors()) {
            const play::Actor &first = world.actors()[actor.sheet ? 1 : 0];
            QCOMPARE(actor.picture.constBits(), first.picture.constBits());
            QCOMPARE(actor.sheet.get(), first.sheet.get());
        }
        // Nothing is read again while playing: the files may go.
        QVERIFY(QDir(work.objects()).removeRecursively());
        play::World playing = world;
        playing.step(play::HeldKeys());
        QCOMPARE(playing.actors()[1].image(), playfixture::frame(2, {6, 6}));
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<QString>("broken"); // the file removed or spoilt, relative to objects
        QTest::newRow("the picture") << QStringLiteral("hero.bmp");
        QTest::newRow("the background's picture") << QStringLiteral("ground.bmp");
        QTest::newRow("the object file") << QStringLiteral("hero.bvt");
        QTest::newRow("the strip") << QStringLiteral("hero1.bmp");
        QTest::newRow("the tileset") << QStringLiteral("hero.tsx");
    }

    void unreadableFiles()
    {
        QFETCH(QString, broken);
        testsupport::TempWorkspace work;
        const auto [ground, hero] = groundAndHero(work);
        const QString path = work.objects() + QLatin1Char('/') + broken;
        if (broken.endsWith(QLatin1String(".tsx")))
            QVERIFY(testsupport::writeFile(path, "<tileset"));
        else
            QVERIFY(QFile::remove(path));
        const QString message = errorOf([&] { play::loadWorld({ground, hero}); });
        QVERIFY2(message.contains(path), qPrintable(message));
    }

    // Files are read side by side, but of several that cannot be read the one named is the
    // first in placement order (an object's picture, then its object file, strip and tileset),
    // whichever was read first.
    void firstUnreadableFileInPlacementOrder_data()
    {
        QTest::addColumn<QStringList>("broken"); // relative to objects
        QTest::addColumn<QString>("named");
        QTest::newRow("a picture before a tileset") << QStringList{QStringLiteral("hero.tsx"), QStringLiteral("ground.bmp")}
                                                   << QStringLiteral("ground.bmp");
        QTest::newRow("the strip before the tileset") << QStringList{QStringLiteral("hero.tsx"), QStringLiteral("hero1.bmp")}
                                                     << QStringLiteral("hero1.bmp");
        QTest::newRow("the object file before the strip")
            << QStringList{QStringLiteral("hero1.bmp"), QStringLiteral("hero.bvt")} << QStringLiteral("hero.bvt");
        QTest::newRow("the hero's picture before its object file")
            << QStringList{QStringLiteral("hero.bvt"), QStringLiteral("hero.bmp")} << QStringLiteral("hero.bmp");
    }

    void firstUnreadableFileInPlacementOrder()
    {
        QFETCH(QStringList, broken);
        QFETCH(QString, named);
        testsupport::TempWorkspace work;
        const auto [ground, hero] = groundAndHero(work);
        for (const QString &file : broken) {
            const QString path = work.objects() + QLatin1Char('/') + file;
            if (file.endsWith(QLatin1String(".tsx")))
                QVERIFY(testsupport::writeFile(path, "<tileset"));
            else
                QVERIFY(QFile::remove(path));
        }
        // Many objects before and after, so that the reading order is not the placement order.
        QList<level::Placement> placements;
        for (int i = 0; i < 20; ++i)
            placements << hero;
        placements.prepend(ground);
        const QString message = errorOf([&] { play::loadWorld(placements); });
        QVERIFY2(message.contains(work.objects() + QLatin1Char('/') + named), qPrintable(message));
    }

    // A background object, or an active object whose object file is not known, shows its
    // picture; a missing tileset means 100 ms frames, not an error.
    void objectsWithoutSheets()
    {
        testsupport::TempWorkspace work;
        level::Placement hero = playfixture::active(work.objects(), QStringLiteral("hero"), 3, playfixture::Entries(),
                                                    playfixture::strip(3, {6, 6}), {});
        level::Placement unknown = hero;
        unknown.objectFile.clear();
        level::Placement asBackground = hero;
        asBackground.kind = ws::kindFon;
        const play::World world = play::loadWorld({hero, unknown, asBackground});
        QVERIFY(world.actors()[0].sheet);
        QVERIFY(!world.actors()[1].sheet);
        QVERIFY(!world.actors()[2].sheet);
    }

    void steeringFromTheMovement()
    {
        testsupport::TempWorkspace work;
        level::Placement p =
            playfixture::background(work.objects(), QStringLiteral("o"), testsupport::patternPicture(5, 5), {3, 4});
        level::Placement steered = p;
        steered.movement = playfixture::arrows(40);
        steered.movement.keys[size_t(level::Direction::Up)].clear();
        const play::World world = play::loadWorld({p, steered});
        QVERIFY(!world.actors()[0].steering);
        QVERIFY(world.actors()[1].steering);
        QCOMPARE(world.actors()[1].steering->speed, 40);
        QCOMPARE(world.actors()[1].steering->keys,
                 (std::array<int, 4>{play::keyIndex(QStringLiteral("vl")), play::keyIndex(QStringLiteral("vp")), -1,
                                     play::keyIndex(QStringLiteral("vn"))}));
        QCOMPARE(world.actors()[1].start, QPoint(3, 4));
        QCOMPARE(world.focus(), 1);
    }
};

QTEST_GUILESS_MAIN(FilesTest)
#include "test_files.moc"
