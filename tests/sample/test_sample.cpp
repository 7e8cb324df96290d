#include "sample/samplegen.h"
#include "support/testsupport.h"
#include "graphics/pictures.h"
#include "workspace/objectfiles.h"
#include "level/model/levelfile.h"
#include "play/data/levelload.h"
#include "runtime/game.h"
#include "play/data/gameload.h"
#include "script/model/gameworld.h"
#include "runtime/world.h"
#include "level/model/placement.h"

#include <QDir>
#include <QFileInfo>
#include <QRegion>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <set>
#include <utility>

class SampleTest : public QObject {
    Q_OBJECT

private slots:
    void createsAUsableWorkspace()
    {
        QTemporaryDir dir;
        // A subfolder that does not exist yet, so the generator makes the root itself; the list it
        // returns holds full paths.
        const QString root = dir.path() + QStringLiteral("/fresh");
        const QStringList created = sample::createSampleWorkspace(root);
        QVERIFY(created.contains(root + QStringLiteral("/images/tileset.png")));
        QVERIFY(created.contains(root + QStringLiteral("/objects/walker.bvt")));

        QSet<QByteArray> glyphs;
        for (int n = 1; n <= 8; ++n) {
            const QImage glyph = gfx::loadPicture(root + QStringLiteral("/images/event%1.bmp").arg(n));
            QCOMPARE(glyph.size(), QSize(33, 33));
            // Pixel bytes are the key, so two equal glyphs would share one set entry.
            glyphs.insert(QByteArray(reinterpret_cast<const char *>(glyph.constBits()), glyph.sizeInBytes()));
        }
        QCOMPARE(glyphs.size(), 8); // every glyph differs
        QCOMPARE(gfx::loadPicture(root + QStringLiteral("/images/object1.bmp")).size(), QSize(137, 81));

        // The tileset's fifteen 32 x 32 tiles are pairwise different.
        const QImage tiles = gfx::loadPicture(root + QStringLiteral("/images/tileset.png"));
        QCOMPARE(tiles.size(), QSize(160, 96));
        QSet<QByteArray> distinct;
        for (int n = 0; n < 15; ++n) {
            // Tile n is at column n % 5 and row n / 5 of a 5 x 3 grid: tile 7 starts at 64, 32.
            const QImage tile = tiles.copy((n % 5) * 32, (n / 5) * 32, 32, 32);
            distinct.insert(QByteArray(reinterpret_cast<const char *>(tile.constBits()), tile.sizeInBytes()));
        }
        QCOMPARE(distinct.size(), 15);
        QCOMPARE(gfx::loadPicture(root + QStringLiteral("/images/walker.bmp")).size(), QSize(512, 32));

        QCOMPARE(ws::readObjectKind(root + QStringLiteral("/objects/meadow.bvt")), ws::kindFon);
        QCOMPARE(ws::readObjectKind(root + QStringLiteral("/objects/walker.bvt")), ws::kindActive);
        QCOMPARE(testsupport::readFile(root + QStringLiteral("/objects/walker.bvt")).count('\n'), 99);
        QCOMPARE(gfx::loadPicture(root + QStringLiteral("/objects/walker.bmp")).size(), QSize(32, 32));
        QVERIFY(QFileInfo::exists(root + QStringLiteral("/objects/walker1.bmp")));
        QVERIFY(QFileInfo::exists(root + QStringLiteral("/objects/meadow.bmp")));
    }

    // The sample level opens in the editor and plays: the background over the whole canvas and
    // the walker, which the arrow keys steer at speed 50 and which walks only while it moves.
    void sampleLevelPlays()
    {
        QTemporaryDir dir;
        const QStringList created = sample::createSampleWorkspace(dir.path());
        const QString path = dir.path() + QStringLiteral("/levels/sample.tmx");
        QVERIFY(created.contains(path));
        const level::OpenedLevel opened = level::openLevel(path);
        QVERIFY(opened.leftOut.isEmpty());
        QCOMPARE(opened.placements.size(), 14);
        // The walker is the last placement and the guard the one before it, index 12 of 14.
        const level::Placement &walker = opened.placements.last();
        const level::Placement &guard = opened.placements[12];
        QCOMPARE(guard.objectFile, dir.path() + QStringLiteral("/objects/guard.bvt"));
        QCOMPARE(guard.movement.type, level::Movement::Type::Path);
        QCOMPARE(guard.movement.path.size(), 3);
        // Both sprites leave their strips' magenta out, as their tilesets say.
        QCOMPARE(walker.transparent, std::optional(qRgb(255, 0, 255)));
        QCOMPARE(guard.transparent, std::optional(qRgb(255, 0, 255)));
        QCOMPARE(walker.objectFile, dir.path() + QStringLiteral("/objects/walker.bvt"));
        QCOMPARE(walker.kind, ws::kindActive);
        QCOMPARE(walker.movement.type, level::Movement::Type::EightDirections);
        QCOMPARE(walker.movement.speed, 50);
        QCOMPARE(walker.movement.key(level::Direction::Left), QStringLiteral("vl"));
        QCOMPARE(walker.movement.key(level::Direction::Right), QStringLiteral("vp"));
        QCOMPARE(walker.movement.key(level::Direction::Up), QStringLiteral("vv"));
        QCOMPARE(walker.movement.key(level::Direction::Down), QStringLiteral("vn"));
        // The backgrounds leave no pixel of the canvas black.
        QRegion covered;
        // The union of the placements' rectangles must contain the whole canvas.
        for (const level::Placement &p : opened.placements)
            covered += QRect(p.x, p.y, p.width, p.height);
        QVERIFY(covered.contains(QRect(0, 0, level::canvasWidth, level::canvasHeight)));

        runtime::World world(play::readLevelData(opened.placements));
        // The last actor, matching the walker as the last placement.
        const runtime::Actor &played = world.actors().back();
        runtime::HeldKeys right;
        right.hold(runtime::Key::Right, runtime::KeySource::Keyboard);
        // Which frame shows: its picture and where in it.
        const auto shown = [&] {
            const runtime::ImagePart part = played.image();
            return std::make_pair(part.image, part.rect.left);
        };
        const auto standing = shown();
        // Thirty steps with nothing held must leave the standing frame.
        for (int step = 0; step < 30; ++step)
            world.step(runtime::HeldKeys());
        QVERIFY(shown() == standing);
        std::set<std::pair<const runtime::Image *, int>> walking;
        for (int step = 0; step < 30; ++step) {
            world.step(right);
            walking.insert(shown());
        }
        // Speed 50 is 100 px a second, 5/3 px a step: thirty steps make 50 px right and none down.
        // QPointF makes QCOMPARE fuzzy, since 5/3 px summed need not reach 50 exactly.
        QCOMPARE(QPointF(played.position.x, played.position.y), QPointF(walker.x + 50, walker.y));
        QCOMPARE(walking.size(), size_t(4));
    }

    // The coin game: the walker taking the nearest coin scores 10 in value 1; standing in the
    // guard's way costs a life each time he comes by, and the third ends the game.
    void coinGamePlays()
    {
        QTemporaryDir dir;
        sample::createSampleWorkspace(dir.path());
        const level::OpenedLevel opened = level::openLevel(dir.path() + QStringLiteral("/levels/coins.tmx"));
        QVERIFY(opened.leftOut.isEmpty());
        QCOMPARE(opened.events.size(), 4);
        QCOMPARE(level::objectNames(opened.placements),
                 QStringList({QStringLiteral("meadow"), QStringLiteral("coin"), QStringLiteral("guard"), QStringLiteral("walker")}));

        // Each script gets a fresh Game from the same placements and events, so the two runs share
        // nothing; each key is pressed, held through stepOnce for its steps, then released before
        // the next.
        const auto play = [&](const QList<std::pair<runtime::Key, int>> &script) {
            auto game = std::make_unique<runtime::Game>(runtime::World(play::readLevelData(opened.placements, opened.events)));
            for (const auto &[key, steps] : script) {
                game->press(key, runtime::KeySource::Keyboard);
                for (int i = 0; i < steps; ++i)
                    game->stepOnce();
                game->release(key, runtime::KeySource::Keyboard);
            }
            return game;
        };
        const auto scored = play({{runtime::Key::Down, 12}, {runtime::Key::Left, 70}});
        QCOMPARE(scored->value(1), 10);
        QCOMPARE(scored->lives(), 3);
        QCOMPARE(scored->outcome(), runtime::Outcome::Playing);

        // Left into the guard's way, then waiting for him three times.
        const auto caught = play({{runtime::Key::Left, 80}, {runtime::Key::Star, 250}});
        QCOMPARE(caught->lives(), 0);
        // Three lives lost, no coin taken, and the game over.
        QCOMPARE(caught->value(1), 0);
        QCOMPARE(caught->outcome(), runtime::Outcome::GameOver);
    }

    // The sample game: the coin level, then the garden, each with its comment; it plays as two
    // stages whose pictures are each kept once.
    void sampleGameHasTwoStages()
    {
        QTemporaryDir dir;
        const QStringList created = sample::createSampleWorkspace(dir.path());
        const QString world = dir.path() + QStringLiteral("/game.world");
        QVERIFY(created.contains(world));
        const QStringList stages = script::stageLevelPaths(world);
        // Stages come back as absolute paths, coins first, garden second.
        QCOMPARE(stages, QStringList({dir.path() + QStringLiteral("/levels/coins.tmx"), dir.path() + QStringLiteral("/levels/garden.tmx")}));
        for (const QString &stage : stages) {
            const level::OpenedLevel opened = level::openLevel(stage);
            QVERIFY(!opened.comment.isEmpty());
            QCOMPARE(opened.events.size(), 4);
        }
        const runtime::GameData game = play::readGameData(stages);
        QCOMPARE(game.stages.size(), size_t(2));
        // The meadow, the walker's, the guard's and the coin's pictures and strips, once each.
        QSet<QByteArray> distinct;
        // A picture's key is its width and raw pixels; the width tells apart pictures with the
        // same bytes in different shapes. A set as large as the list means no picture is kept
        // twice.
        for (const runtime::Image &picture : game.pictures)
            distinct.insert(QByteArray::number(picture.width) + ' '
                            + QByteArray(reinterpret_cast<const char *>(picture.pixels.data()),
                                         qsizetype(picture.pixels.size() * sizeof(runtime::Pixel))));
        QCOMPARE(size_t(distinct.size()), game.pictures.size());
        runtime::Game played(game);
        QCOMPARE(played.stageCount(), 2);
        // Stages count from 1, and a new Game starts at the first.
        QCOMPARE(played.stage(), 1);
    }

    void neverReplacesExistingFiles()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("images")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("objects")));
        // Two files made by a user, named as files the sample writes.
        const QString userGlyph = dir.path() + QStringLiteral("/images/event2.bmp");
        const QString userObject = dir.path() + QStringLiteral("/objects/meadow.bvt");
        QVERIFY(testsupport::writeFile(userGlyph, "mine"));
        QVERIFY(testsupport::writeFile(userObject, "active\r\n"));

        const QStringList first = sample::createSampleWorkspace(dir.path());
        QVERIFY(!first.contains(userGlyph));
        QVERIFY(!first.contains(userObject));
        QCOMPARE(testsupport::readFile(userGlyph), QByteArray("mine"));
        QCOMPARE(testsupport::readFile(userObject), QByteArray("active\r\n"));
        // With meadow.bvt already there, the meadow's picture is not written either.
        QVERIFY(!QFileInfo::exists(dir.path() + QStringLiteral("/objects/meadow.bmp")));

        // A second run finds every file present and writes nothing.
        QCOMPARE(sample::createSampleWorkspace(dir.path()), QStringList());
    }
};

// Runs with a QCoreApplication and no GUI application.
QTEST_GUILESS_MAIN(SampleTest)
#include "test_sample.moc"
