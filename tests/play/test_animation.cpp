// Which sequence an active object plays and which frame shows at given steps, how long each frame
// shows, and the frames as they are cut from the strip.
#include "play/animation.h"
#include "play/objectfile.h"
#include "play/sheet.h"
#include "play/world.h"
#include "play/worldload.h"
#include "playfixture.h"
#include "support/testsupport.h"
#include "workspace/objectfiles.h"

#include <QTest>

using play::Facing;
using play::Kind;
using playfixture::runScript;

namespace {

play::Sequence sequence(const QList<int> &frames, int duration = 100)
{
    return {frames, QList<int>(frames.size(), duration)};
}

// Frames 0 to 12, each its own colour. Right plays every kind but destruction; up has movement
// and rest; left moves but has no rest and no attack; down rests but does not move.
std::shared_ptr<const play::Sheet> testSheet()
{
    auto sheet = std::make_shared<play::Sheet>();
    for (int n = 1; n <= 13; ++n)
        sheet->frames << playfixture::frame(n, QSize(4, 4));
    const auto set = [&](Facing f, Kind k, const play::Sequence &s) { sheet->sequences[size_t(f)][size_t(k)] = s; };
    set(Facing::Right, Kind::Rest, sequence({0, 1, 2}));
    set(Facing::Right, Kind::Movement, sequence({3, 4}));
    set(Facing::Right, Kind::Attack, sequence({5}));
    set(Facing::Up, Kind::Rest, sequence({8}));
    set(Facing::Up, Kind::Movement, sequence({6, 7}));
    set(Facing::Left, Kind::Movement, sequence({9, 10}));
    set(Facing::Down, Kind::Rest, sequence({11, 12}));
    return sheet;
}

play::Actor sheetActor(const std::shared_ptr<const play::Sheet> &sheet, bool steered)
{
    play::Actor actor;
    actor.picture = QImage(4, 4, QImage::Format_RGB32);
    actor.picture.fill(Qt::white);
    actor.sheet = sheet;
    actor.start = QPoint(400, 300);
    if (steered) {
        play::Steering steering;
        steering.speed = 60;
        for (int d = 0; d < 4; ++d)
            steering.keys[size_t(d)] = play::keyIndex(QStringList{QStringLiteral("vl"), QStringLiteral("vp"),
                                                                  QStringLiteral("vv"), QStringLiteral("vn")}[d]);
        actor.steering = steering;
    }
    return actor;
}

} // namespace

class AnimationTest : public QObject {
    Q_OBJECT

private slots:
    void facing_data()
    {
        QTest::addColumn<QPointF>("velocity");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("facing");
        QTest::newRow("still keeps the facing") << QPointF(0, 0) << int(Facing::Down) << int(Facing::Down);
        QTest::newRow("right") << QPointF(2, 0) << int(Facing::Up) << int(Facing::Right);
        QTest::newRow("left") << QPointF(-2, 0) << int(Facing::Right) << int(Facing::Left);
        QTest::newRow("up: y grows downwards") << QPointF(0, -2) << int(Facing::Right) << int(Facing::Up);
        QTest::newRow("down") << QPointF(0, 2) << int(Facing::Right) << int(Facing::Down);
        QTest::newRow("larger vertical component") << QPointF(1, -2) << int(Facing::Right) << int(Facing::Up);
        QTest::newRow("larger horizontal component") << QPointF(-3, 2) << int(Facing::Up) << int(Facing::Left);
        QTest::newRow("a tie goes to the horizontal") << QPointF(1.5, 1.5) << int(Facing::Up) << int(Facing::Right);
        QTest::newRow("a tie up-left") << QPointF(-1.5, -1.5) << int(Facing::Down) << int(Facing::Left);
    }

    void facing()
    {
        QFETCH(QPointF, velocity);
        QFETCH(int, current);
        QFETCH(int, facing);
        QCOMPARE(int(play::facingFor(velocity, Facing(current))), facing);
    }

    void stateAndFrame_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("facing");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("frame");       // within the sequence, -1 for the picture
        QTest::addColumn<int>("sheetFrame");  // the frame that shows, -1 for the picture
        const auto row = [](const char *name, const char *script, Facing f, Kind k, int frame, int sheetFrame) {
            QTest::newRow(name) << QString::fromLatin1(script) << int(f) << int(k) << frame << sheetFrame;
        };
        // 100 ms frames: 6 steps of 1/60 s each.
        row("start: rest to the right", "", Facing::Right, Kind::Rest, 0, 0);
        row("rest, 5 steps", "-:5", Facing::Right, Kind::Rest, 0, 0);
        row("rest, 6 steps: the second frame", "-:6", Facing::Right, Kind::Rest, 1, 1);
        row("rest, 17 steps", "-:17", Facing::Right, Kind::Rest, 2, 2);
        row("rest, 18 steps: round to the first", "-:18", Facing::Right, Kind::Rest, 0, 0);
        row("moving starts movement at its first frame", "-:7; vp:1", Facing::Right, Kind::Movement, 0, 3);
        row("moving, 6 steps", "vp:6", Facing::Right, Kind::Movement, 0, 3);
        row("moving, 7 steps", "vp:7", Facing::Right, Kind::Movement, 1, 4);
        row("moving on", "vp:13", Facing::Right, Kind::Movement, 0, 3);
        row("stopping starts rest again", "vp:10; -:1", Facing::Right, Kind::Rest, 0, 0);
        row("stopping, then resting on", "vp:10; -:7", Facing::Right, Kind::Rest, 1, 1);
        row("turning starts the new facing's sequence", "vp:10; vv:1", Facing::Up, Kind::Movement, 0, 6);
        row("turning, then on", "vp:10; vv:7", Facing::Up, Kind::Movement, 1, 7);
        row("the facing stays when stopping", "vv:3; -:20", Facing::Up, Kind::Rest, 0, 8);
        row("diagonal faces the horizontal", "vv+vl:3", Facing::Left, Kind::Movement, 0, 9);
        row("opposite keys: still", "vl+vp:8", Facing::Right, Kind::Rest, 1, 1);
        row("attack while enter is held", "enter:1", Facing::Right, Kind::Attack, 0, 5);
        row("attack after rest", "-:7; enter:1", Facing::Right, Kind::Attack, 0, 5);
        row("attack let go", "enter:5; -:1", Facing::Right, Kind::Rest, 0, 0);
        row("moving with enter held moves", "vp+enter:7", Facing::Right, Kind::Movement, 1, 4);
        row("no movement sequence: rest plays", "vn:1", Facing::Down, Kind::Rest, 0, 11);
        row("no movement sequence: rest plays on", "vn:7", Facing::Down, Kind::Rest, 1, 12);
        row("the rest it fell back on goes on when stopping", "vn:7; -:1", Facing::Down, Kind::Rest, 1, 12);
        row("no attack sequence: rest", "vn:1; enter:7", Facing::Down, Kind::Rest, 1, 12);
        row("no rest: the picture", "vl:1; -:1", Facing::Left, Kind::Rest, -1, -1);
        row("no attack and no rest: the picture", "vl:1; enter:3", Facing::Left, Kind::Rest, -1, -1);
        row("the picture, then moving", "vl:1; -:9; vl:7", Facing::Left, Kind::Movement, 1, 10);
    }

    void stateAndFrame()
    {
        QFETCH(QString, script);
        QFETCH(int, facing);
        QFETCH(int, kind);
        QFETCH(int, frame);
        QFETCH(int, sheetFrame);

        const auto sheet = testSheet();
        play::World world({sheetActor(sheet, true)});
        runScript(world, script);
        const play::Actor &actor = world.actors()[0];
        QCOMPARE(int(actor.animation.facing()), facing);
        QCOMPARE(int(actor.animation.kind()), kind);
        QCOMPARE(actor.animation.frame(), frame);
        const QImage &expected = sheetFrame < 0 ? actor.picture : sheet->frames[sheetFrame];
        QCOMPARE(&actor.image(), &expected);
    }

    // An active object no key steers rests, and attacks while "enter" is held like every active
    // object; the arrow keys do not move it.
    void unsteeredObjectsRestAndAttack()
    {
        play::World world({sheetActor(testSheet(), false)});
        runScript(world, QStringLiteral("vp:7"));
        QCOMPARE(world.actors()[0].animation.kind(), Kind::Rest);
        QCOMPARE(world.actors()[0].animation.frame(), 1);
        QCOMPARE(world.actors()[0].position, QPointF(400, 300));
        runScript(world, QStringLiteral("enter:1"));
        QCOMPARE(world.actors()[0].animation.kind(), Kind::Attack);
    }

    void frameDurations_data()
    {
        QTest::addColumn<QList<int>>("durations"); // of the tileset's right.rest; empty: no tileset
        QTest::addColumn<QList<int>>("changes");   // the steps after which the frame changes, in 60 steps
        QTest::newRow("no tileset: 100 ms") << QList<int>() << QList<int>{6, 12, 18, 24, 30, 36, 42, 48, 54, 60};
        QTest::newRow("50 and 200 ms") << QList<int>{50, 200} << QList<int>{3, 15, 18, 30, 33, 45, 48, 60};
        // 25 ms is a step and a half: the frame changes after 2 steps, then after 1, and so on.
        QList<int> halves;
        for (int step = 2; step <= 60; step += 3)
            halves << step << step + 1;
        QTest::newRow("a duration not in whole steps") << QList<int>{25, 25} << halves;
        QTest::newRow("fewer durations than frames: 100 ms for the rest")
            << QList<int>{200} << QList<int>{12, 18, 30, 36, 48, 54};
        // The 10 ms frame is passed within the first step; the 1000 ms one then lasts past step 60.
        QTest::newRow("a frame faster than a step") << QList<int>{10, 1000} << QList<int>{1};
    }

    void frameDurations()
    {
        QFETCH(QList<int>, durations);
        QFETCH(QList<int>, changes);
        testsupport::TempWorkspace work;
        const QSize size(8, 8);
        playfixture::Entries entries;
        entries.set(1, 1, 1, 1).set(2, 1, 1, 2);
        const level::Placement p =
            playfixture::active(work.objects(), QStringLiteral("hero"), 2, entries, playfixture::strip(2, size), {});
        if (!durations.isEmpty())
            playfixture::writeTileset(work.objects(), QStringLiteral("hero"), 2, size,
                                      {{QStringLiteral("right.movement"), {999, 999}},
                                       {QStringLiteral("right.rest"), durations}});
        play::World world = play::loadWorld({p});
        QList<int> changed;
        int shown = world.actors()[0].animation.frame();
        for (int step = 1; step <= 60; ++step) {
            world.step(play::HeldKeys());
            if (world.actors()[0].animation.frame() != shown)
                changed << step;
            shown = world.actors()[0].animation.frame();
        }
        QCOMPARE(changed, changes);
    }

    // Frames are cut as the creator cuts them: frame width = strip width / count, rounded to
    // the nearest, ties to even; white where a frame reaches past the strip.
    void framesCutFromTheStrip_data()
    {
        QTest::addColumn<int>("stripWidth");
        QTest::addColumn<int>("frameCount");
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("width");
        QTest::newRow("62.5 -> 62") << 1000 << 16 << 5 << 62;
        QTest::newRow("63.5 -> 64, the last frame reaches past the strip") << 1016 << 16 << 16 << 64;
        QTest::newRow("1.67 -> 2, the last frame wholly past the strip") << 10 << 6 << 6 << 2;
        QTest::newRow("one frame") << 7 << 1 << 1 << 7;
    }

    void framesCutFromTheStrip()
    {
        QFETCH(int, stripWidth);
        QFETCH(int, frameCount);
        QFETCH(int, frame);
        QFETCH(int, width);
        QImage strip = testsupport::patternPicture(stripWidth, 3);
        play::ActiveObjectFile object;
        object.frameCount = frameCount;
        object.entries[size_t(ws::sequenceLine(1, 1, 1) - 4)] = frame;
        const play::Sheet sheet = play::makeSheet(object, strip, nullptr);
        QCOMPARE(sheet.frames.size(), 1);
        const QImage &cut = sheet.frames[0];
        QCOMPARE(cut.size(), QSize(width, 3));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x) {
                const int from = (frame - 1) * width + x;
                const QRgb expected = from < stripWidth ? strip.pixel(from, y) : qRgb(255, 255, 255);
                QCOMPARE(cut.pixel(x, y), expected);
            }
    }

    void stripWithoutPixelsLeavesSequencesEmpty()
    {
        play::ActiveObjectFile object;
        object.frameCount = 30; // 10 / 30 rounds to 0
        object.entries[0] = 1;
        const play::Sheet sheet = play::makeSheet(object, QImage(10, 4, QImage::Format_RGB32), nullptr);
        QVERIFY(sheet.frames.isEmpty());
        QVERIFY(sheet.sequence(Facing::Right, Kind::Rest).isEmpty());
    }

};

QTEST_GUILESS_MAIN(AnimationTest)
#include "test_animation.moc"
