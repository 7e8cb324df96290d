// Objects moving along a path: through its points at twice their speed in pixels a second, back
// the same way or round to the start, facing and animating as they go, kept inside the level.
#include "corefixture.h"
#include "runtime/camera.h"
#include "runtime/sheet.h"
#include "runtime/world.h"

#include <QTest>

#include <cmath>

using runtime::Direction;
using runtime::PathData;
using runtime::Point;
using runtime::PointF;
using runtime::Size;

namespace {

using Mode = PathData::Mode;

// Builds a test actor whose route follows the given path; the points are offsets from the start,
// so {30, 0} from 100, 100 ends at 130, 100.
runtime::Actor onPath(Point start, int speed, Mode mode, std::vector<Point> points, Size size = {32, 32})
{
    runtime::Actor actor = corefixture::actor(size, start);
    // The route takes both the path data and the start, so the offsets are resolved against where
    // the actor stands.
    actor.route = std::make_shared<const runtime::Route>(PathData{speed, mode, std::move(points)}, start);
    return actor;
}

void steps(runtime::World &world, int count)
{
    // Each step is taken with no keys held, so only the route moves the actor.
    for (int i = 0; i < count; ++i)
        world.step(runtime::HeldKeys());
}

bool near(PointF a, PointF b)
{
    // Positions are fractional (1.5 px a step at speed 45), so they are compared within a tiny
    // tolerance rather than exactly.
    return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9;
}

} // namespace

// QFETCH needs these types registered with the meta-type system before the data columns can hold
// them.
Q_DECLARE_METATYPE(Mode)
Q_DECLARE_METATYPE(std::vector<Point>)

class PathTest : public QObject {
    Q_OBJECT

private slots:
    // Speed 45 is 90 px a second, 1.5 px a step; speed 60 is 2 px a step.
    void positions_data()
    {
        QTest::addColumn<Point>("start");
        QTest::addColumn<int>("speed");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<std::vector<Point>>("points");
        QTest::addColumn<int>("stepCount");
        QTest::addColumn<PointF>("expected");

        // Short names keep the data rows on one line each.
        const Mode back = Mode::BackAndForth, loop = Mode::Loop;
        const std::vector<Point> right30{{30, 0}};
        // At speed 60 a full lap of the corner is 30 + 40 + 50 = 120 px, which is 60 steps.
        const std::vector<Point> corner{{30, 0}, {30, 40}}; // right 30, then down 40; 50 back to the start
        QTest::newRow("along the first segment") << Point{100, 100} << 45 << back << right30 << 10 << PointF{115, 100};
        QTest::newRow("at the last point") << Point{100, 100} << 45 << back << right30 << 20 << PointF{130, 100};
        QTest::newRow("back the same way") << Point{100, 100} << 45 << back << right30 << 30 << PointF{115, 100};
        QTest::newRow("back at the start") << Point{100, 100} << 45 << back << right30 << 40 << PointF{100, 100};
        QTest::newRow("out again") << Point{100, 100} << 45 << back << right30 << 50 << PointF{115, 100};
        // 25 steps of 2 px is 50 px: 30 to the right, then 20 of the 40 down, giving 130, 120.
        QTest::newRow("round the corner") << Point{100, 100} << 60 << back << corner << 25 << PointF{130, 120};
        // 60 steps is 120 px: 70 out to 130, 140, then 50 back: 40 up to 130, 100 and 10 left,
        // giving 120, 100.
        QTest::newRow("back round the corner") << Point{100, 100} << 60 << back << corner << 60 << PointF{120, 100};
        // 45 steps is 90 px: 70 to the last point, then 20 of the 50 px closing segment, 0.4 of
        // its length back toward the start.
        QTest::newRow("a loop goes on to the start") << Point{100, 100} << 60 << loop << corner << 45
                                                     << PointF{130 - 30 * 0.4, 140 - 40 * 0.4};
        // 60 steps is exactly one lap of 120 px, so the actor is back at the start.
        QTest::newRow("a loop round once") << Point{100, 100} << 60 << loop << corner << 60 << PointF{100, 100};
        // 70 steps is 140 px: one lap of 120, then 20 along the first segment, giving 120, 100.
        QTest::newRow("a loop round again") << Point{100, 100} << 60 << loop << corner << 70 << PointF{120, 100};
        // At speed 0 the actor never leaves the start, however many steps pass.
        QTest::newRow("speed 0 stays") << Point{100, 100} << 0 << back << corner << 100 << PointF{100, 100};
        // 200 px a second over 60 steps, one second, moves 200 of the 400 px segment.
        QTest::newRow("speed 100 is 200 px a second") << Point{100, 100} << 100 << loop << std::vector<Point>{{400, 0}}
                                                      << 60 << PointF{300, 100};
        // Every segment has zero length, so a loop must not advance or divide by a zero length.
        QTest::newRow("a path to where it stands stays")
            << Point{100, 100} << 60 << loop << std::vector<Point>{{0, 0}, {0, 0}} << 30 << PointF{100, 100};
        // 8 steps is 16 px: 10 right, 0 for the repeated point, then 6 down, giving 110, 106.
        QTest::newRow("a repeated point is passed") << Point{100, 100} << 60 << back
                                                    << std::vector<Point>{{10, 0}, {10, 0}, {10, 10}} << 8
                                                    << PointF{110, 106};
        // Kept inside the level like a steered object: the picture stops at the edge.
        QTest::newRow("a path leaving the level") << Point{850, 100} << 60 << back << std::vector<Point>{{100, 0}}
                                                  << 40 << PointF{921 - 32, 100};
        // Heading to -40, -40, the actor is held at the level's top-left corner.
        QTest::newRow("left and up beyond the level") << Point{10, 10} << 60 << back
                                                      << std::vector<Point>{{-50, -50}} << 20 << PointF{0, 0};
    }

    void positions()
    {
        QFETCH(Point, start);
        QFETCH(int, speed);
        QFETCH(Mode, mode);
        QFETCH(std::vector<Point>, points);
        QFETCH(int, stepCount);
        QFETCH(PointF, expected);
        std::vector<runtime::Actor> actors;
        actors.push_back(onPath(start, speed, mode, points));
        runtime::World world(std::move(actors), corefixture::canvas);
        steps(world, stepCount);
        const PointF at = world.actors()[0].position;
        // The position is printed with 17 significant digits, so a failure shows the exact
        // coordinates that were reached.
        QVERIFY2(near(at, expected), qPrintable(QStringLiteral("at %1, %2").arg(at.x, 0, 'g', 17).arg(at.y, 0, 'g', 17)));
    }

    // The object faces along the segment it moves on, and plays its movement while it moves.
    void facingAlongEachSegment_data()
    {
        QTest::addColumn<int>("stepCount");
        QTest::addColumn<int>("facing");
        // Square of 20: right, down, left, up, round; 2 px a step, so 10 steps a side.
        QTest::newRow("right") << 5 << int(Direction::Right);
        QTest::newRow("down") << 15 << int(Direction::Down);
        QTest::newRow("left") << 25 << int(Direction::Left);
        QTest::newRow("up") << 35 << int(Direction::Up);
        QTest::newRow("right again") << 45 << int(Direction::Right);
    }

    void facingAlongEachSegment()
    {
        QFETCH(int, stepCount);
        QFETCH(int, facing);
        auto sheet = std::make_shared<runtime::Sheet>();
        // The sheet has a single 2 by 2 frame; each direction's movement sequence plays it for 100
        // ms, so facing and kind can be read off the animation.
        sheet->frames.push_back({corefixture::sharedNamed('a', 2, 2), {0, 0, 2, 2}});
        for (Direction d : runtime::directions)
            sheet->sequences[size_t(d)][size_t(runtime::AnimationKind::Movement)] = {{0}, {100}};
        std::vector<runtime::Actor> actors;
        // Three points and the loop back form a square with sides of 20 px.
        actors.push_back(onPath({100, 100}, 60, Mode::Loop, {{20, 0}, {20, 20}, {0, 20}}));
        actors.back().sheet = sheet;
        runtime::World world(std::move(actors), corefixture::canvas);
        steps(world, stepCount);
        QCOMPARE(int(world.actors()[0].animation.facing()), facing);
        QCOMPARE(world.actors()[0].animation.kind(), runtime::AnimationKind::Movement);
    }

    void restartGoesBackToTheStart()
    {
        std::vector<runtime::Actor> actors;
        actors.push_back(onPath({100, 100}, 60, Mode::BackAndForth, {{30, 0}}));
        runtime::World world(std::move(actors), corefixture::canvas);
        // 7 steps of 2 px puts the actor 14 px from the start.
        steps(world, 7);
        QVERIFY(!near(world.actors()[0].position, {100, 100}));
        world.restart();
        QVERIFY(near(world.actors()[0].position, {100, 100}));
        steps(world, 5);
        // After the restart, 5 steps move the actor 10 px from the start, so the route has been
        // reset along with the position.
        QVERIFY(near(world.actors()[0].position, {110, 100}));
    }

    // The camera follows the first steered object, not one on a path before it.
    void theCameraFollowsTheSteeredObject()
    {
        std::vector<runtime::Actor> actors;
        // The path actor comes first and moves on every step, so it would pull the camera if the
        // camera followed it.
        actors.push_back(onPath({0, 0}, 100, Mode::Loop, {{800, 600}}));
        actors.push_back(corefixture::actor({32, 32}, {400, 300}, corefixture::steering(60, corefixture::arrows())));
        runtime::World world(std::move(actors), corefixture::canvas);
        // Focus is index 1, the steered actor, even though the path actor comes first.
        QCOMPARE(world.focus(), 1);
        steps(world, 30);
        // The steered actor stays at 400, 300 with no keys held; its centre 416, 316 minus half
        // the view, 120, 160, gives 296, 156.
        QCOMPARE(runtime::cameraFor(world, {240, 320}), (Point{296, 156}));
    }

    // A level's object with both steering and a path is steered.
    void steeringWinsOverAPath()
    {
        runtime::LevelData level;
        level.size = corefixture::canvas;
        level.pictures.push_back(corefixture::named('a', 4, 4));
        // This object has both steering and a path, so the test checks which one moves it.
        level.objects.push_back({.picture = 0,
                                 .steering = corefixture::steering(60, corefixture::arrows()),
                                 .path = PathData{60, Mode::Loop, {{100, 0}}},
                                 .start = {10, 10}});
        runtime::World world(level);
        steps(world, 10);
        // The path alone would have moved it 20 px in 10 steps; with no keys held it stays at its
        // start.
        QVERIFY(near(world.actors()[0].position, {10, 10}));
    }
};

// The tests need no QApplication, so the appless main is used.
QTEST_APPLESS_MAIN(PathTest)
#include "test_path.moc"
