// A world made from a level's plain data: its objects in drawing order with their pictures,
// sheets and steering; indices that name nothing; what objects share.
#include "corefixture.h"
#include "runtime/world.h"

#include <QTest>

using runtime::AnimationKind;
using runtime::Direction;
using runtime::LevelData;
using runtime::ObjectData;
using runtime::Point;
using runtime::World;

namespace {

ObjectData object(int picture, int sheet, Point start)
{
    ObjectData o;
    o.picture = picture;
    o.sheet = sheet;
    o.start = start;
    return o;
}

// Pictures a (3 x 2), b (2 x 2) and strip s (2 frames of 2 x 2); one sheet whose right-facing
// rest plays frame 2.
LevelData twoPicturesAndASheet()
{
    LevelData level;
    level.size = {50, 40};
    level.pictures = {corefixture::named('a', 3, 2), corefixture::named('b', 2, 2), corefixture::named('s', 4, 2)};
    runtime::SheetData sheet;
    sheet.strip = 2;
    sheet.frameCount = 2;
    sheet.sequence(Direction::Right, AnimationKind::Rest) = {{2}, {}};
    level.sheets = {sheet};
    return level;
}

} // namespace

class LevelTest : public QObject {
    Q_OBJECT

private slots:
    void objectsInDrawingOrder()
    {
        LevelData level = twoPicturesAndASheet();
        level.objects = {object(1, -1, {5, 6}), object(0, -1, {-3, 7}), object(1, 0, {20, 30})};
        level.objects[2].steering = corefixture::steering(30, corefixture::arrows());
        const World world(level);
        QCOMPARE(world.size(), (runtime::Size{50, 40}));
        QCOMPARE(world.actors().size(), size_t(3));
        QCOMPARE(*world.actors()[0].picture, level.pictures[1]);
        QCOMPARE(*world.actors()[1].picture, level.pictures[0]);
        QCOMPARE(world.actors()[0].start, Point(5, 6));
        QCOMPARE(world.actors()[1].start, Point(-3, 7));
        QCOMPARE(world.actors()[1].position, (runtime::PointF{-3, 7}));
        QVERIFY(!world.actors()[0].sheet);
        QVERIFY(!world.actors()[0].steering);
        QCOMPARE(world.actors()[2].steering, level.objects[2].steering);
        QCOMPARE(world.focus(), 2);
        // The active object shows its sheet's frame: the strip's second 2 x 2.
        const runtime::ImagePart shown = world.actors()[2].image();
        QCOMPARE(*shown.image, level.pictures[2]);
        QCOMPARE(shown.rect, (runtime::Rect{2, 0, 2, 2}));
    }

    // Objects that name one picture or one sheet share it: it is held once however many show it.
    void objectsShareWhatTheyName()
    {
        LevelData level = twoPicturesAndASheet();
        level.objects = {object(0, -1, {}), object(1, 0, {}), object(0, -1, {}), object(1, 0, {})};
        const World world(level);
        QCOMPARE(world.actors()[0].picture.get(), world.actors()[2].picture.get());
        QCOMPARE(world.actors()[1].picture.get(), world.actors()[3].picture.get());
        QVERIFY(world.actors()[1].sheet);
        QCOMPARE(world.actors()[1].sheet.get(), world.actors()[3].sheet.get());
        // The frame inside the strip is the level's strip, not a copy.
        QCOMPARE(world.actors()[1].image().image, world.actors()[3].image().image);
    }

    // The world holds its own pictures: the level's data may go once it is made.
    void worldOutlivesItsData()
    {
        auto level = std::make_unique<LevelData>(twoPicturesAndASheet());
        level->objects = {object(0, -1, {}), object(1, 0, {})};
        const World world(*level);
        level.reset();
        QCOMPARE(*world.actors()[0].picture, corefixture::named('a', 3, 2));
        const runtime::ImagePart frame = world.actors()[1].image();
        QCOMPARE(frame.image->at(frame.rect.left, 1), runtime::rgba('s', 2, 1));
    }

    // An index that names no picture or sheet gives the object none: without a picture nothing
    // shows, without a sheet the picture does.
    void indicesThatNameNothing_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("strip"); // the sheet's
        QTest::addColumn<bool>("hasPicture");
        QTest::addColumn<bool>("hasSheet");
        QTest::addColumn<bool>("showsTheFrame");
        QTest::newRow("both named") << 0 << 0 << 2 << true << true << true;
        QTest::newRow("no picture") << -1 << -1 << 2 << false << false << false;
        QTest::newRow("a picture past the last") << 3 << -1 << 2 << false << false << false;
        QTest::newRow("a sheet past the last") << 0 << 1 << 2 << true << false << false;
        QTest::newRow("a negative sheet other than -1") << 0 << -2 << 2 << true << false << false;
        QTest::newRow("a sheet without its strip") << 0 << 0 << 7 << true << true << false;
        QTest::newRow("a sheet whose strip is -1") << 0 << 0 << -1 << true << true << false;
        QTest::newRow("a sheet but no picture: the frame shows") << -1 << 0 << 2 << false << true << true;
    }

    void indicesThatNameNothing()
    {
        QFETCH(int, picture);
        QFETCH(int, sheet);
        QFETCH(int, strip);
        QFETCH(bool, hasPicture);
        QFETCH(bool, hasSheet);
        QFETCH(bool, showsTheFrame);
        LevelData level = twoPicturesAndASheet();
        level.sheets[0].strip = strip;
        level.objects = {object(picture, sheet, {})};
        World world(level);
        const runtime::Actor &actor = world.actors()[0];
        QCOMPARE(bool(actor.picture), hasPicture);
        QCOMPARE(bool(actor.sheet), hasSheet);
        const runtime::ImagePart shown = actor.image();
        if (showsTheFrame) {
            QVERIFY(shown.image);
            QCOMPARE(shown.rect, (runtime::Rect{2, 0, 2, 2}));
        } else if (hasPicture) {
            QCOMPARE(shown.image, actor.picture.get());
            QCOMPARE(shown.rect, (runtime::Rect{0, 0, 3, 2}));
        } else {
            QVERIFY(!shown.image);
        }
        // An object without a picture has no size: the camera and the level's edges see a point.
        QCOMPARE(actor.size(), hasPicture ? (runtime::Size{3, 2}) : runtime::Size{});
        // Stepping such an object is harmless.
        world.step(runtime::HeldKeys());
    }
};

QTEST_APPLESS_MAIN(LevelTest)
#include "test_level.moc"
