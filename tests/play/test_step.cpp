// The widget-free game step: held keys over a number of steps against the positions they give,
// the camera that follows the first steered object, and pausing.
#include "play/camera.h"
#include "play/game.h"
#include "play/keymap.h"
#include "play/world.h"
#include "playfixture.h"

#include <QTest>

#include <climits>
#include <cmath>

namespace {

using play::Actor;
using play::HeldKeys;
using play::KeySource;
using play::Steering;
using play::World;
using playfixture::runScript;
using playfixture::stepTime;

// A steered object: speed and its keys for left, right, up and down (codes; "" for none).
struct Steered {
    // Picture size in pixels. Edge clamping keeps the whole picture inside the level, so this size
    // decides how far right or down the object can go: a 32 px picture stops at 921 - 32.
    QSize size;
    QPoint start;
    // Twice this many pixels a second, and the rows below expect 60 steps a second: 60 gives 120
    // px a second, 2 px a step; 45 gives 1.5 px a step.
    int speed;
    // Codes in left, right, up, down order. A shorter list leaves the rest empty, because
    // QList::value returns an empty string past the end.
    QStringList keys;
};

} // namespace

// Lets QTest::addColumn and QFETCH carry QList<Steered> as a data column.
Q_DECLARE_METATYPE(Steered)

namespace {

// The picture is never filled. These tests read positions, never pixels, so only its size counts.
Actor steeredActor(const Steered &s)
{
    Actor actor;
    actor.picture = QImage(s.size, QImage::Format_RGB32);
    actor.start = s.start;
    Steering steering;
    steering.speed = s.speed;
    // Every direction gets a slot, so an empty or missing code still passes through
    // play::keyIndex.
    for (int d = 0; d < 4; ++d)
        steering.keys[size_t(d)] = play::keyIndex(s.keys.value(d));
    actor.steering = steering;
    return actor;
}

// In Steered's left, right, up, down order. The rows below show that "vp" moves right and "vv"
// moves up.
const QStringList arrows{QStringLiteral("vl"), QStringLiteral("vp"), QStringLiteral("vv"), QStringLiteral("vn")};
// The second object's keys, in the same order: 4 left, 6 right, 2 up, 8 down.
const QStringList digits{QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("2"), QStringLiteral("8")};

// Diagonal and fractional speeds add up rounding over many steps, so positions are compared within
// 1e-9 instead of exactly.
bool near(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9;
}

} // namespace

class StepTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives objects, a key script and expected positions, index for index with the
    // objects.
    void steering_data()
    {
        QTest::addColumn<QList<Steered>>("objects");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QList<QPointF>>("expected");

        const QSize sprite(32, 32);
        // About 14.142 px on each axis, so a diagonal covers 20 px in total, as a straight move
        // does.
        const double diagonal = 10 * 2.0 * M_SQRT1_2; // 10 steps at 2 px a step, shared by two axes
        // One object steered with the arrow codes, 32 by 32 unless a size is given.
        const auto one = [&](QPoint start, int speed, const char *script, QPointF expected, QSize size = QSize(32, 32)) {
            return std::make_tuple(QList<Steered>{{size, start, speed, arrows}}, QString::fromLatin1(script),
                                   QList<QPointF>{expected});
        };
        const auto row = [](const char *name, const std::tuple<QList<Steered>, QString, QList<QPointF>> &r) {
            QTest::newRow(name) << std::get<0>(r) << std::get<1>(r) << std::get<2>(r);
        };
        // Speed 60 is 120 px/s, 2 px a step.
        row("no key", one({100, 100}, 60, "-:30", {100, 100}));
        // 10 steps at 2 px make 20 px, so 100 becomes 120.
        row("right", one({100, 100}, 60, "vp:10", {120, 100}));
        row("left", one({100, 100}, 60, "vl:10", {80, 100}));
        row("up", one({100, 100}, 60, "vv:10", {100, 80}));
        row("down", one({100, 100}, 60, "vn:10", {100, 120}));
        // The 20 idle steps add nothing: motion lasts only while a key is held.
        row("stops when let go", one({100, 100}, 60, "vp:10; -:20", {120, 100}));
        row("diagonal at the same total speed", one({100, 100}, 60, "vp+vn:10", {100 + diagonal, 100 + diagonal}));
        row("diagonal up-left", one({100, 100}, 60, "vl+vv:10", {100 - diagonal, 100 - diagonal}));
        // Both pairs cancel, so neither phase moves the object.
        row("opposite keys cancel", one({100, 100}, 60, "vl+vp:10; vv+vn:10", {100, 100}));
        // Left and right cancel, and up moves at full straight speed, not the diagonal share: 100
        // - 20 = 80.
        row("opposite keys cancel, a third moves straight", one({100, 100}, 60, "vl+vp+vv:10", {100, 80}));
        row("speed 0 does not move", one({100, 100}, 0, "vp+vn:60", {100, 100}));
        // 60 steps at 200 px a second make 200 px, from 100 to 300.
        row("speed 100 is 200 px a second", one({100, 100}, 100, "vp:60", {300, 100}));
        row("speed 1 is 2 px a second", one({100, 100}, 1, "vn:60", {100, 102}));
        // The 20 px move left stops after 3 px, at 0.
        row("left edge", one({3, 100}, 60, "vl:10", {0, 100}));
        row("top edge", one({100, 3}, 60, "vv:10", {100, 0}));
        // The level is 921 wide here, so the picture's left edge stops at 921 - 32 = 889.
        row("right edge: the whole picture stays inside", one({880, 100}, 60, "vp:10", {921 - 32, 100}));
        row("bottom edge", one({100, 610}, 60, "vn:10", {100, 649 - 32}));
        row("corner", one({5, 5}, 100, "vl+vv:30", {0, 0}));
        // Left is blocked at 0, but the downward half of the diagonal still applies: y becomes 100
        // + 14.142.
        row("slides along an edge", one({0, 100}, 60, "vl+vn:10", {0, 100 + diagonal}));
        // One step clamps both axes at once, even the one with no key held: x goes -50 + 2 to 0,
        // and y goes 700 to 617.
        row("an object starting outside comes in as it moves", one({-50, 700}, 60, "vp:1", {0, 649 - 32}));
        // Without a moving step there is no clamping, so the position stays outside.
        row("an object starting outside stays there while still", one({-50, 700}, 60, "-:10", {-50, 700}));
        // The picture is 1000 wide, wider than 921, so x is pinned at 0 while y still moves.
        row("wider than the level: left at 0", one({50, 100}, 60, "vn:10", {0, 120}, QSize(1000, 32)));
        row("larger than the level: top-left at 0, 0", one({50, 20}, 60, "vp:10", {0, 0}, QSize(1000, 700)));
        // None of these codes is among the object's keys.
        row("a key no object uses", one({100, 100}, 60, "5+enter+ls:30", {100, 100}));

        // The second object moves 1 px a step. First phase: the first object goes 20 right and the
        // second goes 10 up to 290. Second phase: only the second moves, 10 right to 310.
        QTest::newRow("two steered objects with different keys")
            << QList<Steered>{{sprite, {100, 100}, 60, arrows}, {sprite, {300, 300}, 30, digits}}
            << QStringLiteral("vp+2:10; 6:10") << QList<QPointF>{{120, 100}, {310, 290}};
        // Only the right slot holds a code, so the three other held keys do nothing. Then 5 steps
        // at 2 px give 110.
        QTest::newRow("a key given to no direction")
            << QList<Steered>{{sprite, {100, 100}, 60, {QString(), QStringLiteral("vp"), QString(), QString()}}}
            << QStringLiteral("vl+vv+vn:10; vp:5") << QList<QPointF>{{110, 100}};
    }

    void steering()
    {
        QFETCH(QList<Steered>, objects);
        QFETCH(QString, script);
        QFETCH(QList<QPointF>, expected);

        QList<Actor> actors;
        for (const Steered &s : objects)
            actors << steeredActor(s);
        World world(actors);
        runScript(world, script);
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const QPointF at = world.actors()[i].position;
            // Printed to 17 significant digits, so a near-miss shows its full value.
            QVERIFY2(near(at, expected[i]), qPrintable(QStringLiteral("object %1 at %2, %3, expected %4, %5")
                                                           .arg(i)
                                                           .arg(at.x(), 0, 'g', 17)
                                                           .arg(at.y(), 0, 'g', 17)
                                                           .arg(expected[i].x())
                                                           .arg(expected[i].y())));
            // std::rint rounds ties to even under the default rounding mode, the rule drawnAt is
            // expected to follow.
            QCOMPARE(world.actors()[i].drawnAt(),
                     QPoint(int(std::rint(expected[i].x())), int(std::rint(expected[i].y()))));
        }
    }

    // Positions are real; the picture is drawn at the nearest pixel, ties to even.
    void drawnPositionRoundsTiesToEven_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<QPoint>("drawn");
        // Speed 45 is 1.5 px a step to the right from 10.
        QTest::newRow("11.5 -> 12") << 1 << QPoint(12, 100);
        // Two steps give 10 + 3 = 13.0, with no rounding.
        QTest::newRow("13.0") << 2 << QPoint(13, 100);
        // 14.5 is a tie, and ties go to the even 14, whereas 11.5 goes up to 12.
        QTest::newRow("14.5 -> 14") << 3 << QPoint(14, 100);
        QTest::newRow("16.0") << 4 << QPoint(16, 100);
    }

    void drawnPositionRoundsTiesToEven()
    {
        QFETCH(int, steps);
        QFETCH(QPoint, drawn);
        // An 8 by 8 picture at speed 45 moves 1.5 px a step, so the ties fall on odd steps.
        World world({steeredActor({QSize(8, 8), {10, 100}, 45, arrows})});
        runScript(world, QStringLiteral("vp:%1").arg(steps));
        QCOMPARE(world.actors()[0].drawnAt(), drawn);
    }

    // Speeds 37 and 99 give fractional steps. The positions are compared exactly, so both runs
    // must match to the last bit.
    void sameKeysGiveSamePositions()
    {
        // Both worlds start from this same list, so any difference comes from stepping alone.
        const QList<Actor> actors{steeredActor({QSize(20, 30), {400, 300}, 37, arrows}),
                                  steeredActor({QSize(10, 10), {10, 10}, 99, digits})};
        const QString script = QStringLiteral("vp+vv+8:7; vl:13; 4+6+vn:29; -:3; vp+vn+2:41");
        World first(actors), second(actors);
        runScript(first, script);
        runScript(second, script);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(first.actors()[i].position, second.actors()[i].position);
    }

    void restartGoesBackToTheLevelsPositions()
    {
        World world({steeredActor({QSize(32, 32), {100, 100}, 60, arrows})});
        runScript(world, QStringLiteral("vp+vn:10"));
        // Checked first, so that the restart check below cannot pass by doing nothing.
        QVERIFY(world.actors()[0].position != QPointF(100, 100));
        world.restart();
        QCOMPARE(world.actors()[0].position, QPointF(100, 100));
    }

    // focus() is the index of the first actor with steering, or -1 when none has any.
    void focusIsTheFirstSteeredObject()
    {
        Actor still;
        still.picture = QImage(5, 5, QImage::Format_RGB32);
        QCOMPARE(World({still, still}).focus(), -1);
        const Actor steered = steeredActor({QSize(5, 5), {0, 0}, 10, arrows});
        // Index 1, not 2: a later steered object never takes the focus.
        QCOMPARE(World({still, steered, steered}).focus(), 1);
    }

    void camera_data()
    {
        QTest::addColumn<bool>("hasFocus");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QSize>("objectSize");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("level");
        QTest::addColumn<QPoint>("camera");

        // Level 921 by 649, screen 240 by 320, sprite 32 by 32.
        const QSize canvas(921, 649), screen(240, 320), sprite(32, 32);
        QTest::newRow("no steered object: the level's top-left")
            << false << QPoint() << QSize() << screen << canvas << QPoint(0, 0);
        // Centre 416, 316 less half the screen.
        QTest::newRow("centred") << true << QPoint(400, 300) << sprite << screen << canvas << QPoint(296, 156);
        // Halves use integer division: 33/2 = 16, 31/2 = 15, 175/2 = 87, 207/2 = 103, giving 329,
        // 212.
        QTest::newRow("odd sizes") << true << QPoint(400, 300) << QSize(33, 31) << QSize(175, 207) << canvas
                                   << QPoint(400 + 16 - 87, 300 + 15 - 103);
        // 10 + 16 - 120 is negative, so the camera is clamped to 0, and the same happens on y.
        QTest::newRow("left and top edges") << true << QPoint(10, 20) << sprite << screen << canvas << QPoint(0, 0);
        // 796 exceeds 921 - 240 = 681, and 496 exceeds 649 - 320 = 329, so both are clamped.
        QTest::newRow("right and bottom edges")
            << true << QPoint(900, 640) << sprite << screen << canvas << QPoint(921 - 240, 649 - 320);
        QTest::newRow("beyond the level") << true << QPoint(-5000, 90000) << sprite << screen << canvas
                                          << QPoint(0, 649 - 320);
        // The centre must be computed without wrapping: far right clamps to 681, far top to 0.
        QTest::newRow("at the 32-bit limits") << true << QPoint(INT_MAX, INT_MIN) << QSize(INT_MAX, INT_MAX) << screen
                                              << canvas << QPoint(921 - 240, 0);
        // No room to scroll: 921 - 921 = 0.
        QTest::newRow("screen as large as the level")
            << true << QPoint(400, 300) << sprite << QSize(921, 649) << canvas << QPoint(0, 0);
        // x is 416 - 180 = 236. The level is shorter than the screen, so y stays at its top.
        QTest::newRow("screen taller than the level: from its top")
            << true << QPoint(400, 300) << sprite << QSize(360, 640) << QSize(921, 400) << QPoint(236, 0);
        QTest::newRow("small level") << true << QPoint(50, 50) << sprite << screen << QSize(100, 100)
                                     << QPoint(0, 0);
    }

    // An empty optional stands for a world with no steered object.
    void camera()
    {
        QFETCH(bool, hasFocus);
        QFETCH(QPoint, topLeft);
        QFETCH(QSize, objectSize);
        QFETCH(QSize, screen);
        QFETCH(QSize, level);
        QFETCH(QPoint, camera);
        std::optional<play::Focus> focus;
        if (hasFocus)
            focus = play::Focus{topLeft, objectSize};
        QCOMPARE(play::cameraFor(focus, screen, level), camera);
    }

    // The camera follows the first steered object as it is drawn, not the others.
    void cameraFollowsTheFirstSteeredObject()
    {
        // No steering, so the focus is index 1 even though the background is first.
        Actor background;
        background.picture = QImage(921, 649, QImage::Format_RGB32);
        World world({background, steeredActor({QSize(32, 32), {400, 300}, 60, arrows}),
                     steeredActor({QSize(32, 32), {100, 100}, 60, digits})});
        const QSize screen(240, 320);
        // The same numbers as the "centred" row.
        QCOMPARE(play::cameraFor(world, screen), QPoint(296, 156));
        runScript(world, QStringLiteral("vp+6:10"));
        // The focus moved 20 px right, so the camera did too. The "6" moved only the second
        // object.
        QCOMPARE(play::cameraFor(world, screen), QPoint(316, 156));
        runScript(world, QStringLiteral("vv:200"));
        // 200 steps up make 400 px, so the object stops at 0 and the camera at the top.
        QCOMPARE(play::cameraFor(world, screen), QPoint(316, 0));
    }

    // While paused the time runs no step and is not owed afterwards; a single step still moves.
    void pauseAndStep()
    {
        play::Game game(World({steeredActor({QSize(32, 32), {100, 100}, 60, arrows})}));
        game.setScreen(QSize(240, 320));
        // The clock counts from time 0, and each advance is given stepTime of a step count.
        game.startClock(0);
        game.press(play::keyIndex(QStringLiteral("vp")), KeySource::Keyboard);
        // advance returns how many steps it ran: 3 steps of 2 px give 106.
        QCOMPARE(game.advance(stepTime(3)), 3);
        QCOMPARE(game.world().actors()[0].position, QPointF(106, 100));

        game.setPaused(true, stepTime(3));
        // Time passing while paused runs nothing, however long it is.
        QCOMPARE(game.advance(stepTime(4)), 0);
        QCOMPARE(game.advance(stepTime(600)), 0);
        // A single step runs even while paused and moves 2 px.
        game.stepOnce();
        QCOMPARE(game.world().actors()[0].position, QPointF(108, 100));

        // Resumed at 600, the 597 paused steps are not owed, so 601 runs exactly one.
        game.setPaused(false, stepTime(600));
        QCOMPARE(game.advance(stepTime(601)), 1);
        QCOMPARE(game.world().actors()[0].position, QPointF(110, 100));

        // A restart at 601 puts positions back and counts from there, so 602 runs one step.
        game.restart(stepTime(601));
        QCOMPARE(game.world().actors()[0].position, QPointF(100, 100));
        QCOMPARE(game.advance(stepTime(602)), 1);
        QCOMPARE(game.world().actors()[0].position, QPointF(102, 100));
    }
};

// Runs without a widget application: the game step needs no widgets.
QTEST_GUILESS_MAIN(StepTest)
#include "test_step.moc"
