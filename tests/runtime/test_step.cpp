// The game step: held keys over a number of steps against the positions they give, the camera
// that follows the first steered object, and pausing and stepping with the clock.
#include "corefixture.h"
#include "runtime/camera.h"
#include "runtime/game.h"
#include "runtime/world.h"

#include <QTest>

#include <climits>
#include <cmath>

using corefixture::arrows;
using corefixture::digits;
using corefixture::runScript;
using corefixture::stepTime;
using runtime::Actor;
using runtime::Point;
using runtime::PointF;
using runtime::Size;
using runtime::World;

namespace {

// A steered object: its picture's size, where it starts, its speed and the codes of its keys for
// right, up, left and down ("" for none).
struct Steered {
    // Width and height of the picture; the world keeps the whole picture inside the canvas, so the
    // right limit is the canvas width less this width.
    Size size;
    Point start;
    // As the rows use it: speed 60 moves 2 px a step, one unit being 2 px a second at 60 steps a
    // second, and a speed above 100 moves as 100.
    int speed;
    QStringList keys;
};

// Gives the fixture's actor builder a steering of the object's speed and keys, so the world moves
// it by held keys; the still objects in the focus test are built without one.
Actor steeredActor(const Steered &s)
{
    return corefixture::actor(s.size, s.start, corefixture::steering(s.speed, s.keys));
}

// Keeps the order of `objects`, so the world's actor i is the i-th Steered; the tests look
// positions up by that index.
std::vector<Actor> actorsOf(const QList<Steered> &objects)
{
    std::vector<Actor> actors;
    for (const Steered &s : objects)
        actors.push_back(steeredActor(s));
    return actors;
}

// Positions are doubles, and the diagonal rows reach theirs through M_SQRT1_2, so world and test
// need not agree to the last bit; 1e-9 px on each axis allows for that yet tells apart any two
// positions even a fraction of a step apart.
bool near(PointF a, PointF b)
{
    return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9;
}

} // namespace

// Registers Steered so that a QList<Steered> can be a QTest data column read back with QFETCH.
Q_DECLARE_METATYPE(Steered)

class StepTest : public QObject {
    Q_OBJECT

private slots:
    void steering_data()
    {
        // Each row: the objects, a key script for runScript and one expected position per object,
        // in the objects' order. As the rows use it, + joins keys held together, :n holds them for
        // n steps, ; starts the next group and - holds nothing.
        QTest::addColumn<QList<Steered>>("objects");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QList<PointF>>("expected");

        const Size sprite{32, 32};
        // 2 px a step split over two axes gives each 2 / sqrt 2 = 1.414 px, so ten steps make
        // about 14.14 px a side, the same 20 px along the diagonal as a straight move.
        const double diagonal = 10 * 2.0 * M_SQRT1_2; // 10 steps at 2 px a step, shared by two axes
        // Adds a row with one object steered by arrows(): vp right, vl left, vv up, vn down. The
        // picture is 32 x 32 unless the row gives a larger one.
        const auto row = [](const char *name, Point start, int speed, const char *script, PointF expected,
                            Size size = {32, 32}) {
            QTest::newRow(name) << QList<Steered>{{size, start, speed, arrows()}} << QString::fromLatin1(script)
                                << QList<PointF>{expected};
        };
        // Speed 60 is 120 px/s, 2 px a step.
        row("no key", {100, 100}, 60, "-:30", {100, 100});
        row("right", {100, 100}, 60, "vp:10", {120, 100});
        row("left", {100, 100}, 60, "vl:10", {80, 100});
        row("up", {100, 100}, 60, "vv:10", {100, 80});
        row("down", {100, 100}, 60, "vn:10", {100, 120});
        // The object keeps no speed: twenty steps with nothing held leave it where ten steps of vp
        // put it.
        row("stops when let go", {100, 100}, 60, "vp:10; -:20", {120, 100});
        row("diagonal at the same total speed", {100, 100}, 60, "vp+vn:10", {100 + diagonal, 100 + diagonal});
        row("diagonal up-left", {100, 100}, 60, "vl+vv:10", {100 - diagonal, 100 - diagonal});
        row("opposite keys cancel", {100, 100}, 60, "vl+vp:10; vv+vn:10", {100, 100});
        // The cancelled pair is no diagonal: up alone moves at the full 2 px a step, ten steps to
        // y 80, not 100 - diagonal.
        row("opposite keys cancel, a third moves straight", {100, 100}, 60, "vl+vp+vv:10", {100, 80});
        row("speed 0 does not move", {100, 100}, 0, "vp+vn:60", {100, 100});
        // 60 steps are a second here: speed 100 gives 200 px a second, so 300 after 60 steps;
        // speed 1 gives 2 px in the same 60 steps.
        row("speed 100 is 200 px a second", {100, 100}, 100, "vp:60", {300, 100});
        row("speed 1 is 2 px a second", {100, 100}, 1, "vn:60", {100, 102});
        // 250 is held to 100, giving the same 200 px as speed 100.
        row("a speed above 100 moves at 100", {100, 100}, 250, "vp:60", {300, 100});
        // The move is cut at the edge, not refused: 3 - 20 would be -17, and the object stops at
        // 0.
        row("left edge", {3, 100}, 60, "vl:10", {0, 100});
        row("top edge", {100, 3}, 60, "vv:10", {100, 0});
        // The canvas is 921 x 649 as these rows use it: x may reach 921 - 32 = 889, so 880 + 20 =
        // 900 stops at 889; below, 610 + 20 stops at 649 - 32 = 617.
        row("right edge: the whole picture stays inside", {880, 100}, 60, "vp:10", {921 - 32, 100});
        row("bottom edge", {100, 610}, 60, "vn:10", {100, 649 - 32});
        row("corner", {5, 5}, 100, "vl+vv:30", {0, 0});
        // The blocked axis gives nothing to the other: down still moves at the diagonal's 1.414 px
        // a step, to about 114.14, not 120.
        row("slides along an edge", {0, 100}, 60, "vl+vn:10", {0, 100 + diagonal});
        // One step right pulls both axes in, the unmoved one too: x -50 + 2 goes to 0 and y 700 to
        // 617.
        row("an object starting outside comes in as it moves", {-50, 700}, 60, "vp:1", {0, 649 - 32});
        // With no key held nothing moves and nothing is pulled in, so the object stays outside.
        row("an object starting outside stays there while still", {-50, 700}, 60, "-:10", {-50, 700});
        // No x keeps a picture 1000 wide inside a 921 canvas, so x is set to 0 while y still moves
        // by 20.
        row("wider than the level: left at 0", {50, 100}, 60, "vn:10", {0, 120}, {1000, 32});
        row("larger than the level: top-left at 0, 0", {50, 20}, 60, "vp:10", {0, 0}, {1000, 700});
        // None of 5, enter and ls is among the keys of arrows(), so thirty steps with them held
        // leave the object still.
        row("a key no object uses", {100, 100}, 60, "5+enter+ls:30", {100, 100});

        // Each object answers only its own keys: the first goes 20 px right on vp and ignores 6;
        // the second, at speed 30 or 1 px a step, moves 10 px for each of its two groups and
        // ignores vp.
        QTest::newRow("two steered objects with different keys")
            << QList<Steered>{{sprite, {100, 100}, 60, arrows()}, {sprite, {300, 300}, 30, digits()}}
            << QStringLiteral("vp+2:10; 6:10") << QList<PointF>{{120, 100}, {310, 290}};
        // An empty code is no key: only vp steers, so vl, vv and vn move nothing and five steps of
        // vp give 110.
        QTest::newRow("a key given to no direction")
            << QList<Steered>{{sprite, {100, 100}, 60, {QStringLiteral("vp"), QString(), QString(), QString()}}}
            << QStringLiteral("vl+vv+vn:10; vp:5") << QList<PointF>{{110, 100}};
        // Up and left share a key: holding it moves up and left at once.
        QTest::newRow("one key for two directions")
            << QList<Steered>{{sprite, {100, 100}, 60, {QString(), QStringLiteral("5"), QStringLiteral("5"), QString()}}}
            << QStringLiteral("5:10") << QList<PointF>{{100 - diagonal, 100 - diagonal}};
    }

    // Builds one world on the fixture's canvas, runs the whole script, then checks each object's
    // real position within near() and the pixel it is drawn at.
    void steering()
    {
        QFETCH(QList<Steered>, objects);
        QFETCH(QString, script);
        QFETCH(QList<PointF>, expected);

        World world(actorsOf(objects), corefixture::canvas);
        runScript(world, script);
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const PointF at = world.actors()[size_t(i)].position;
            // 17 significant digits make even a tiny miss visible in the failure text.
            QVERIFY2(near(at, expected[i]), qPrintable(QStringLiteral("object %1 at %2, %3, expected %4, %5")
                                                           .arg(i)
                                                           .arg(at.x, 0, 'g', 17)
                                                           .arg(at.y, 0, 'g', 17)
                                                           .arg(expected[i].x)
                                                           .arg(expected[i].y)));
            // std::rint, in the default rounding mode, rounds halves to even, the rule drawnAt()
            // is held to; for 114.142 it gives 114.
            QCOMPARE(world.actors()[size_t(i)].drawnAt(),
                     Point(int(std::rint(expected[i].x)), int(std::rint(expected[i].y))));
        }
    }

    // Positions are real; the picture is drawn at the nearest pixel, ties to even.
    void drawnPositionRoundsTiesToEven_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<Point>("drawn");
        // Speed 45 is 1.5 px a step to the right from 10.
        QTest::newRow("11.5 -> 12") << 1 << Point{12, 100};
        QTest::newRow("13.0") << 2 << Point{13, 100};
        // 14.5 goes to the even 14, where the first step's 11.5 went up to the even 12.
        QTest::newRow("14.5 -> 14") << 3 << Point{14, 100};
        QTest::newRow("16.0") << 4 << Point{16, 100};
    }

    void drawnPositionRoundsTiesToEven()
    {
        QFETCH(int, steps);
        QFETCH(Point, drawn);
        // An 8 x 8 picture at 10, 100, far from every edge, so no clamping meets the rounding.
        World world(actorsOf({{{8, 8}, {10, 100}, 45, arrows()}}), corefixture::canvas);
        runScript(world, QStringLiteral("vp:%1").arg(steps));
        QCOMPARE(world.actors()[0].drawnAt(), drawn);
    }

    void roundToInt_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("rounded");
        // Exact halves go to the even neighbour, 12.5 down and 13.5 up; 12.51 is no tie and goes
        // to 13.
        QTest::newRow("12.5 -> 12") << 12.5 << 12;
        QTest::newRow("13.5 -> 14") << 13.5 << 14;
        QTest::newRow("12.51 -> 13") << 12.51 << 13;
        // Negatives tie to even as well: -0.5 goes to 0 and -1.5 to -2.
        QTest::newRow("-0.5 -> 0") << -0.5 << 0;
        QTest::newRow("-1.5 -> -2") << -1.5 << -2;
        QTest::newRow("-2.6 -> -3") << -2.6 << -3;
    }

    void roundToInt()
    {
        QFETCH(double, value);
        QFETCH(int, rounded);
        QCOMPARE(runtime::roundToInt(value), rounded);
    }

    // Two worlds from the same objects and one script must agree exactly, not only within near();
    // speeds 37 and 99 move about 1.233 and 3.3 px a step, so any difference in rounding would
    // show.
    void sameKeysGiveSamePositions()
    {
        const QList<Steered> objects{{{20, 30}, {400, 300}, 37, arrows()}, {{10, 10}, {10, 10}, 99, digits()}};
        const QString script = QStringLiteral("vp+vv+8:7; vl:13; 4+6+vn:29; -:3; vp+vn+2:41");
        World first(actorsOf(objects), corefixture::canvas), second(actorsOf(objects), corefixture::canvas);
        runScript(first, script);
        runScript(second, script);
        for (size_t i = 0; i < 2; ++i) {
            QCOMPARE(first.actors()[i].position, second.actors()[i].position);
            // Makes sure the script moves each object, or the equality above would hold with
            // nothing done.
            QVERIFY(first.actors()[i].position != PointF(double(objects[qsizetype(i)].start.x),
                                                         double(objects[qsizetype(i)].start.y)));
        }
    }

    void restartGoesBackToTheLevelsPositions()
    {
        World world(actorsOf({{{32, 32}, {100, 100}, 60, arrows()}}), corefixture::canvas);
        runScript(world, QStringLiteral("vp+vn:10"));
        QVERIFY(world.actors()[0].position != PointF(100, 100));
        // Each object goes back to where the level placed it, here 100, 100, and the steps before
        // leave no trace in those after.
        world.restart();
        QCOMPARE(world.actors()[0].position, PointF(100, 100));
        // And it plays on from there as the first time.
        runScript(world, QStringLiteral("vp:10"));
        QCOMPARE(world.actors()[0].position, PointF(120, 100));
    }

    void focusIsTheFirstSteeredObject()
    {
        const auto still = [] { return corefixture::actor({5, 5}, {}); };
        const auto steered = [] { return corefixture::actor({5, 5}, {}, corefixture::steering(10, arrows())); };
        // -1 is no focus: an empty world and still objects give none; of two steered objects the
        // first, at index 1, is taken.
        QCOMPARE(World({}, corefixture::canvas).focus(), -1);
        QCOMPARE(World({still(), still()}, corefixture::canvas).focus(), -1);
        QCOMPARE(World({still(), steered(), steered()}, corefixture::canvas).focus(), 1);
        // Steering at speed 0 or without keys is steering still.
        const auto idle = [] { return corefixture::actor({5, 5}, {}, corefixture::steering(0, {})); };
        // idle() can neither move nor be steered, yet it takes the focus ahead of the movable
        // object at index 2.
        QCOMPARE(World({still(), idle(), steered()}, corefixture::canvas).focus(), 1);
    }

    // As the rows show, the camera is the centre of the focused picture less half the screen, in
    // whole pixels, held inside the level; an axis on which the screen is as large as the level or
    // larger stays at 0.
    void camera_data()
    {
        QTest::addColumn<bool>("hasFocus");
        QTest::addColumn<Point>("topLeft");
        QTest::addColumn<Size>("objectSize");
        QTest::addColumn<Size>("screen");
        QTest::addColumn<Size>("level");
        QTest::addColumn<Point>("camera");

        const Size canvas = corefixture::canvas, screen{240, 320}, sprite{32, 32};
        QTest::newRow("no steered object: the level's top-left")
            << false << Point{} << Size{} << screen << canvas << Point{0, 0};
        // Centre 416, 316 less half the screen.
        QTest::newRow("centred") << true << Point{400, 300} << sprite << screen << canvas << Point{296, 156};
        // Halves drop the remainder: 33 / 2 = 16, 31 / 2 = 15, 175 / 2 = 87 and 207 / 2 = 103, so
        // the camera is 329, 212.
        QTest::newRow("odd sizes") << true << Point{400, 300} << Size{33, 31} << Size{175, 207} << canvas
                                   << Point{400 + 16 - 87, 300 + 15 - 103};
        QTest::newRow("left and top edges") << true << Point{10, 20} << sprite << screen << canvas << Point{0, 0};
        // The largest camera is the level less the screen: 921 - 240 = 681 and 649 - 320 = 329.
        QTest::newRow("right and bottom edges")
            << true << Point{900, 640} << sprite << screen << canvas << Point{921 - 240, 649 - 320};
        QTest::newRow("beyond the level") << true << Point{-5000, 90000} << sprite << screen << canvas
                                          << Point{0, 649 - 320};
        // INT_MAX plus half of INT_MAX does not fit in an int, so getting 681, 0 here needs a
        // centre worked out without that overflow.
        QTest::newRow("at the 32-bit limits") << true << Point{INT_MAX, INT_MIN} << Size{INT_MAX, INT_MAX} << screen
                                              << canvas << Point{921 - 240, 0};
        QTest::newRow("screen as large as the level")
            << true << Point{400, 300} << sprite << Size{921, 649} << canvas << Point{0, 0};
        // Only y is pinned, as the screen is 640 tall on a level of 400; x centres as usual at 400
        // + 16 - 180 = 236.
        QTest::newRow("screen taller than the level: from its top")
            << true << Point{400, 300} << sprite << Size{360, 640} << Size{921, 400} << Point{236, 0};
        QTest::newRow("small level") << true << Point{50, 50} << sprite << screen << Size{100, 100} << Point{0, 0};
    }

    void camera()
    {
        QFETCH(bool, hasFocus);
        QFETCH(Point, topLeft);
        QFETCH(Size, objectSize);
        QFETCH(Size, screen);
        QFETCH(Size, level);
        QFETCH(Point, camera);
        // An empty optional is no focus; topLeft and objectSize are then unused.
        std::optional<runtime::Focus> focus;
        if (hasFocus)
            focus = runtime::Focus{topLeft, objectSize};
        QCOMPARE(runtime::cameraFor(focus, screen, level), camera);
    }

    // The camera follows the first steered object as it is drawn, not the others.
    void cameraFollowsTheFirstSteeredObject()
    {
        std::vector<Actor> actors;
        // A still, canvas-sized first actor, so the focus falls to the arrows object at index 1
        // and not to the digits object after it.
        actors.push_back(corefixture::actor(corefixture::canvas, {}));
        actors.push_back(steeredActor({{32, 32}, {400, 300}, 60, arrows()}));
        actors.push_back(steeredActor({{32, 32}, {100, 100}, 60, digits()}));
        World world(std::move(actors), corefixture::canvas);
        const Size screen{240, 320};
        QCOMPARE(runtime::cameraFor(world, screen), Point(296, 156));
        // vp moves the focus 20 px, 296 -> 316; 6 moves only the digits object, which the camera
        // does not follow.
        runScript(world, QStringLiteral("vp+6:10"));
        QCOMPARE(runtime::cameraFor(world, screen), Point(316, 156));
        // 200 steps of vv carry the focus up to y 0; its centre 16 less 160 would be -144, held to
        // 0.
        runScript(world, QStringLiteral("vv:200"));
        QCOMPARE(runtime::cameraFor(world, screen), Point(316, 0));
        // As drawn: 1.5 px a step puts the walker at 316.5 -> 316, whose centre is 332.
        World slow(actorsOf({{{32, 32}, {315, 300}, 45, arrows()}}), corefixture::canvas);
        runScript(slow, QStringLiteral("vp:1"));
        QCOMPARE(slow.actors()[0].drawnAt(), Point(316, 300));
        // The drawn 316 gives 316 + 16 - 120 = 212; the real 316.5 plays no part.
        QCOMPARE(runtime::cameraFor(slow, screen), Point(316 + 16 - 120, 156));
    }

    // While paused the time runs no step and is not owed afterwards; a single step still moves.
    void pauseAndStep()
    {
        runtime::Game game(World(actorsOf({{{32, 32}, {100, 100}, 60, arrows()}}), corefixture::canvas));
        game.setScreen({240, 320});
        game.startClock(0);
        game.press(runtime::Key::Right, runtime::KeySource::Keyboard);
        // advance takes the time now and returns how many steps it ran; after startClock(0),
        // stepTime(3) is due three steps, 2 px each.
        QCOMPARE(game.advance(stepTime(3)), 3);
        QCOMPARE(game.world().actors()[0].position, PointF(106, 100));

        // Pauses at the time of the last advance; the times up to 600 then pass with no step run.
        game.setPaused(true, stepTime(3));
        QVERIFY(game.paused());
        QCOMPARE(game.advance(stepTime(4)), 0);
        QCOMPARE(game.advance(stepTime(600)), 0);
        // One step runs even while paused: 106 -> 108 with Right still held.
        game.stepOnce();
        QCOMPARE(game.world().actors()[0].position, PointF(108, 100));

        game.setPaused(false, stepTime(600));
        QVERIFY(!game.paused());
        // Resuming at 600 owes nothing for the paused time: at 601 one step runs, 108 -> 110.
        QCOMPARE(game.advance(stepTime(601)), 1);
        QCOMPARE(game.world().actors()[0].position, PointF(110, 100));

        // Restarting counts the time anew: the steps since the last advance are not owed.
        game.restart(stepTime(604));
        QCOMPARE(game.world().actors()[0].position, PointF(100, 100));
        QCOMPARE(game.advance(stepTime(605)), 1);
        QCOMPARE(game.world().actors()[0].position, PointF(102, 100));

        // The keys held from a source are let go together.
        game.releaseAll(runtime::KeySource::Keyboard);
        // The five steps run here leave the object at 102, since no key is held after releaseAll.
        QCOMPARE(game.advance(stepTime(613)), 5);
        QCOMPARE(game.world().actors()[0].position, PointF(102, 100));
    }
};

// Runs the slots without a Qt application object.
QTEST_APPLESS_MAIN(StepTest)
#include "test_step.moc"
