// Which sequence an active object plays and which frame shows at given steps, and how long each
// frame shows.
#include "corefixture.h"
#include "runtime/animation.h"
#include "runtime/sheet.h"
#include "runtime/world.h"

#include <QTest>

using corefixture::runScript;
using runtime::AnimationKind;
using runtime::Direction;
using runtime::PointF;

// Direction and AnimationKind must be metatypes to serve as QTest columns and QFETCH values.
Q_DECLARE_METATYPE(runtime::Direction)
Q_DECLARE_METATYPE(runtime::AnimationKind)

namespace {

runtime::Sequence sequence(const std::vector<int> &frames)
{
    // Every frame lasts 100 ms, which is 6 steps of 1/60 s.
    return {frames, std::vector<int>(frames.size(), 100)};
}

// Frames 0 to 12, each its own 4 x 4 part of one strip. Right plays every kind but destruction;
// up has movement and rest; left moves but has no rest and no attack; down rests but does not
// move.
std::shared_ptr<const runtime::Sheet> testSheet()
{
    auto sheet = std::make_shared<runtime::Sheet>();
    // One 52 x 4 strip of picture s; frame n is its part from x 4n, so each sheet frame shows
    // distinct pixels.
    const auto strip = corefixture::sharedNamed('s', 4 * 13, 4);
    for (int n = 0; n < 13; ++n)
        sheet->frames.push_back({strip, {4 * n, 0, 4, 4}});
    const auto set = [&](Direction d, AnimationKind k, const runtime::Sequence &s) {
        // Sequences are indexed first by direction, then by kind; the pairs not set below are the
        // ones the tests treat as missing.
        sheet->sequences[size_t(d)][size_t(k)] = s;
    };
    set(Direction::Right, AnimationKind::Rest, sequence({0, 1, 2}));
    set(Direction::Right, AnimationKind::Movement, sequence({3, 4}));
    set(Direction::Right, AnimationKind::Attack, sequence({5}));
    set(Direction::Up, AnimationKind::Rest, sequence({8}));
    set(Direction::Up, AnimationKind::Movement, sequence({6, 7}));
    set(Direction::Left, AnimationKind::Movement, sequence({9, 10}));
    set(Direction::Down, AnimationKind::Rest, sequence({11, 12}));
    return sheet;
}

runtime::Actor sheetActor(const std::shared_ptr<const runtime::Sheet> &sheet, bool steered)
{
    runtime::Actor actor = corefixture::actor({4, 4}, {400, 300});
    // A picture p distinct from the strip s, so a frame showing the picture can be told from a
    // sheet frame.
    actor.picture = corefixture::sharedNamed('p', 4, 4);
    actor.sheet = sheet;
    // Steered by the arrows, so the scripts' vp, vv, vl and vn turn and move it.
    if (steered)
        actor.steering = corefixture::steering(60, corefixture::arrows());
    return actor;
}

// A level of one unsteered active object whose right-facing rest plays strip frames 1 and 2 for
// `durations` (its movement plays them too, for 999 ms).
runtime::LevelData restingLevel(const std::vector<int> &durations)
{
    runtime::LevelData level;
    level.size = corefixture::canvas;
    level.pictures = {corefixture::named('s', 8, 4), corefixture::named('p', 4, 4)};
    runtime::SheetData sheet;
    sheet.strip = 0;
    sheet.frameCount = 2;
    // Only right's rest takes the durations under test; the object is unsteered and the test holds
    // no key, so the 999 ms movement frames never play.
    sheet.sequence(Direction::Right, AnimationKind::Rest) = {{1, 2}, durations};
    sheet.sequence(Direction::Right, AnimationKind::Movement) = {{1, 2}, {999, 999}};
    level.sheets = {sheet};
    runtime::ObjectData object;
    object.picture = 1;
    object.sheet = 0;
    level.objects = {object};
    return level;
}

} // namespace

class AnimationTest : public QObject {
    Q_OBJECT

private slots:
    // A still object keeps its facing; otherwise the larger of the two components' sizes picks the
    // axis, a tie picks the horizontal, and the sign picks the side, with negative y up. For 1,
    // -2: 2 beats 1 and y is negative, so Up.
    void facing_data()
    {
        QTest::addColumn<PointF>("velocity");
        QTest::addColumn<Direction>("current");
        QTest::addColumn<Direction>("facing");
        QTest::newRow("still keeps the facing") << PointF{0, 0} << Direction::Down << Direction::Down;
        QTest::newRow("right") << PointF{2, 0} << Direction::Up << Direction::Right;
        QTest::newRow("left") << PointF{-2, 0} << Direction::Right << Direction::Left;
        QTest::newRow("up: y grows downwards") << PointF{0, -2} << Direction::Right << Direction::Up;
        QTest::newRow("down") << PointF{0, 2} << Direction::Right << Direction::Down;
        QTest::newRow("larger vertical component") << PointF{1, -2} << Direction::Right << Direction::Up;
        QTest::newRow("larger horizontal component") << PointF{-3, 2} << Direction::Up << Direction::Left;
        QTest::newRow("a tie goes to the horizontal") << PointF{1.5, 1.5} << Direction::Up << Direction::Right;
        QTest::newRow("a tie up-left") << PointF{-1.5, -1.5} << Direction::Down << Direction::Left;
        // Any nonzero component turns it; there is no dead zone.
        QTest::newRow("a tiny movement turns too") << PointF{0, 1e-9} << Direction::Left << Direction::Down;
    }

    void facing()
    {
        QFETCH(PointF, velocity);
        QFETCH(Direction, current);
        QFETCH(Direction, facing);
        QCOMPARE(int(runtime::facingFor(velocity, current)), int(facing));
    }

    void stateAndFrame_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<Direction>("facing");
        QTest::addColumn<AnimationKind>("kind");
        QTest::addColumn<int>("frame");      // within the sequence, -1 for the picture
        QTest::addColumn<int>("sheetFrame"); // the frame that shows, -1 for the picture
        const auto row = [](const char *name, const char *script, Direction d, AnimationKind k, int frame,
                            int sheetFrame) {
            QTest::newRow(name) << QString::fromLatin1(script) << d << k << frame << sheetFrame;
        };
        using D = Direction;
        using K = AnimationKind;
        // 100 ms frames: 6 steps of 1/60 s each.
        row("start: rest to the right", "", D::Right, K::Rest, 0, 0);
        row("rest, 5 steps", "-:5", D::Right, K::Rest, 0, 0);
        // Rest plays from construction, so after 6 steps its first 100 ms frame is over; at 17
        // steps 17 / 6 gives frame 2, and at 18 the three frames wrap to frame 0.
        row("rest, 6 steps: the second frame", "-:6", D::Right, K::Rest, 1, 1);
        row("rest, 17 steps", "-:17", D::Right, K::Rest, 2, 2);
        row("rest, 18 steps: round to the first", "-:18", D::Right, K::Rest, 0, 0);
        // The step that first moves starts movement and counts as its start, so movement changes
        // frame only after 7 moving steps, not 6: compare the rows with vp:6 and vp:7.
        row("moving starts movement at its first frame", "-:7; vp:1", D::Right, K::Movement, 0, 3);
        row("moving, 6 steps", "vp:6", D::Right, K::Movement, 0, 3);
        row("moving, 7 steps", "vp:7", D::Right, K::Movement, 1, 4);
        // 13 moving steps are 12 after the start, two whole frames, so the two-frame sequence is
        // back at 0.
        row("moving on", "vp:13", D::Right, K::Movement, 0, 3);
        row("stopping starts rest again", "vp:10; -:1", D::Right, K::Rest, 0, 0);
        row("stopping, then resting on", "vp:10; -:7", D::Right, K::Rest, 1, 1);
        // Sheet frames 6 and 7 are up's movement; turning restarts at the new sequence's first
        // frame.
        row("turning starts the new facing's sequence", "vp:10; vv:1", D::Up, K::Movement, 0, 6);
        row("turning, then on", "vp:10; vv:7", D::Up, K::Movement, 1, 7);
        row("the facing stays when stopping", "vv:3; -:20", D::Up, K::Rest, 0, 8);
        // Both components are equal, so the tie goes to the horizontal: Left, sheet frame 9.
        row("diagonal faces the horizontal", "vv+vl:3", D::Left, K::Movement, 0, 9);
        // Left and right cancel to zero velocity, so rest goes on from the start: 8 steps give
        // frame 1.
        row("opposite keys: still", "vl+vp:8", D::Right, K::Rest, 1, 1);
        row("attack while enter is held", "enter:1", D::Right, K::Attack, 0, 5);
        row("attack after rest", "-:7; enter:1", D::Right, K::Attack, 0, 5);
        // Letting enter go restarts rest at frame 0 rather than resuming it.
        row("attack let go", "enter:5; -:1", D::Right, K::Rest, 0, 0);
        row("moving with enter held moves", "vp+enter:7", D::Right, K::Movement, 1, 4);
        // Down has no movement sequence, so moving down reports Rest and plays down's rest, sheet
        // frames 11 and 12, timed from the turning step.
        row("no movement sequence: rest plays", "vn:1", D::Down, K::Rest, 0, 11);
        row("no movement sequence: rest plays on", "vn:7", D::Down, K::Rest, 1, 12);
        row("the rest it fell back on goes on when stopping", "vn:7; -:1", D::Down, K::Rest, 1, 12);
        // Down has no attack either: rest goes on, and 8 steps after the turn give frame 1.
        row("no attack sequence: rest", "vn:1; enter:7", D::Down, K::Rest, 1, 12);
        // Left has no rest, so stopping shows the whole picture with frame -1; with no attack,
        // enter leaves it there too.
        row("no rest: the picture", "vl:1; -:1", D::Left, K::Rest, -1, -1);
        row("no attack and no rest: the picture", "vl:1; enter:3", D::Left, K::Rest, -1, -1);
        // Movement after the picture starts at its first frame, sheet frame 9, and 7 steps bring
        // it to 10.
        row("the picture, then moving", "vl:1; -:9; vl:7", D::Left, K::Movement, 1, 10);
    }

    void stateAndFrame()
    {
        QFETCH(QString, script);
        QFETCH(Direction, facing);
        QFETCH(AnimationKind, kind);
        QFETCH(int, frame);
        QFETCH(int, sheetFrame);

        const auto sheet = testSheet();
        runtime::World world({sheetActor(sheet, true)}, corefixture::canvas);
        runScript(world, script);
        const runtime::Actor &actor = world.actors()[0];
        QCOMPARE(int(actor.animation.facing()), int(facing));
        QCOMPARE(int(actor.animation.kind()), int(kind));
        QCOMPARE(actor.animation.frame(), frame);
        // Frame -1 expects the actor's whole picture; any other expects the sheet frame's part of
        // the strip, compared by image pointer and rect.
        const runtime::ImagePart expected =
            sheetFrame < 0 ? runtime::wholeOf(*actor.picture) : sheet->frames[size_t(sheetFrame)].part();
        QCOMPARE(actor.image().image, expected.image);
        QCOMPARE(actor.image().rect, expected.rect);
    }

    // An active object no key steers rests, and attacks while "enter" is held like every active
    // object; the arrow keys do not move it.
    void unsteeredObjectsRestAndAttack()
    {
        runtime::World world({sheetActor(testSheet(), false)}, corefixture::canvas);
        runScript(world, QStringLiteral("vp:7"));
        QCOMPARE(int(world.actors()[0].animation.kind()), int(AnimationKind::Rest));
        QCOMPARE(world.actors()[0].animation.frame(), 1);
        QCOMPARE(world.actors()[0].position, PointF(400, 300));
        runScript(world, QStringLiteral("enter:1"));
        QCOMPARE(int(world.actors()[0].animation.kind()), int(AnimationKind::Attack));
    }

    // Without a sheet the picture always shows, whatever the keys.
    void objectWithoutSheetShowsItsPicture()
    {
        runtime::Actor actor = corefixture::actor({4, 4}, {10, 10}, corefixture::steering(60, corefixture::arrows()));
        runtime::World world({actor}, corefixture::canvas);
        runScript(world, QStringLiteral("vp:7; enter:3; vv:2"));
        const runtime::Actor &played = world.actors()[0];
        // Without a sheet frame() stays -1 and image() is the whole picture, yet the facing still
        // follows the last movement, up.
        QCOMPARE(played.animation.frame(), -1);
        QCOMPARE(played.image().image, played.picture.get());
        QCOMPARE(played.image().rect, (runtime::Rect{0, 0, 4, 4}));
        QCOMPARE(int(played.animation.facing()), int(Direction::Up));
    }

    // Restarting starts every animation over: facing right, at rest, on the first frame.
    void restartStartsTheAnimationsOver()
    {
        runtime::World world({sheetActor(testSheet(), true)}, corefixture::canvas);
        runScript(world, QStringLiteral("vv:8"));
        QCOMPARE(int(world.actors()[0].animation.facing()), int(Direction::Up));
        world.restart();
        QCOMPARE(int(world.actors()[0].animation.facing()), int(Direction::Right));
        QCOMPARE(int(world.actors()[0].animation.kind()), int(AnimationKind::Rest));
        QCOMPARE(world.actors()[0].animation.frame(), 0);
        // Restart also restarts the frame timing: 6 steps after it bring frame 1, as from
        // construction.
        runScript(world, QStringLiteral("-:6"));
        QCOMPARE(world.actors()[0].animation.frame(), 1);
    }

    void frameDurations_data()
    {
        QTest::addColumn<QList<int>>("durations"); // of right.rest's two frames
        QTest::addColumn<QList<int>>("changes");   // the steps after which the frame changes, in 60 steps
        QTest::newRow("none given: 100 ms") << QList<int>() << QList<int>{6, 12, 18, 24, 30, 36, 42, 48, 54, 60};
        QTest::newRow("below 1 ms: 100 ms") << QList<int>{0, -5} << QList<int>{6, 12, 18, 24, 30, 36, 42, 48, 54, 60};
        // 50 ms is 3 steps and 200 ms is 12, so changes come at 3, then 15, then 18, and the pair
        // repeats every 15 steps.
        QTest::newRow("50 and 200 ms") << QList<int>{50, 200} << QList<int>{3, 15, 18, 30, 33, 45, 48, 60};
        // 25 ms is a step and a half: the frame changes after 2 steps, then after 1, and so on.
        QList<int> halves;
        // Frames end at 25, 50, 75, 100 ms and so on, and step k ends at k times 16.67 ms, so the
        // changes fall on steps 2 (33 ms), 3 (50 ms), 5 (83 ms), 6 (100 ms) and so on, because
        // each frame counts from where the last ended, not from a step.
        for (int step = 2; step <= 60; step += 3)
            halves << step << step + 1;
        QTest::newRow("a duration not in whole steps") << QList<int>{25, 25} << halves;
        // 200 ms (12 steps) for the first frame, 100 ms (6 steps) for the second: changes at 12,
        // 18, 30, 36, 48, 54.
        QTest::newRow("fewer durations than frames: 100 ms for the rest")
            << QList<int>{200} << QList<int>{12, 18, 30, 36, 48, 54};
        // The 10 ms frame is passed within the first step; the 1000 ms one then lasts past step 60.
        QTest::newRow("a frame faster than a step") << QList<int>{10, 1000} << QList<int>{1};
        // A second is exactly 60 steps; a millisecond more is passed only on step 61.
        QTest::newRow("a second") << QList<int>{1000, 100} << QList<int>{60};
        // 1001 ms passes the 1000 ms of 60 steps, so no change falls within the loop.
        QTest::newRow("a millisecond past whole steps") << QList<int>{1001, 100} << QList<int>{};
    }

    void frameDurations()
    {
        QFETCH(QList<int>, durations);
        QFETCH(QList<int>, changes);
        // The QList is copied into the std::vector that restingLevel takes.
        runtime::World world(restingLevel({durations.cbegin(), durations.cend()}));
        QList<int> changed;
        int shown = world.actors()[0].animation.frame();
        QCOMPARE(shown, 0);
        // 60 steps are one second; no key is held, so the object stays at rest and only the
        // durations move its frame.
        for (int step = 1; step <= 60; ++step) {
            world.step(runtime::HeldKeys());
            if (world.actors()[0].animation.frame() != shown)
                changed << step;
            shown = world.actors()[0].animation.frame();
        }
        QCOMPARE(changed, changes);
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating an application object.
QTEST_APPLESS_MAIN(AnimationTest)
#include "test_animation.moc"
