// Frames drawn into a framebuffer as the level canvas draws the level: a black ground, the
// objects in drawing order, unscaled, cut at the screen's and at the level's edges. Whole small
// framebuffers are compared, written as tokens (corefixture.h): "a12" is pixel 1, 2 of picture a.
#include "corefixture.h"
#include "runtime/framedraw.h"
#include "runtime/game.h"
#include "runtime/world.h"

#include <QTest>

#include <climits>

using corefixture::framebuffer;
using corefixture::rows;
using runtime::Image;
using runtime::Point;
using runtime::Size;

namespace {

// An object showing picture `name` of `size`, placed at `at`.
struct Placed {
    char name;
    Size size;
    Point at;
};

runtime::World worldOf(const QList<Placed> &objects, Size level)
{
    std::vector<runtime::Actor> actors;
    for (const Placed &p : objects) {
        runtime::Actor actor = corefixture::actor(p.size, p.at);
        actor.picture = corefixture::sharedNamed(p.name, p.size.width, p.size.height);
        actors.push_back(std::move(actor));
    }
    return runtime::World(std::move(actors), level);
}

} // namespace

Q_DECLARE_METATYPE(Placed)
Q_DECLARE_METATYPE(runtime::Pixel)

class DrawTest : public QObject {
    Q_OBJECT

private slots:
    void drawFrame_data()
    {
        QTest::addColumn<Size>("level");
        QTest::addColumn<QList<Placed>>("objects");
        QTest::addColumn<Point>("camera");
        QTest::addColumn<QStringList>("expected"); // the frame, whose size is the screen's

        QTest::newRow("black ground") << Size{6, 4} << QList<Placed>{} << Point{0, 0}
                                      << rows({". . . .", ". . . .", ". . . ."});
        QTest::newRow("later objects cover earlier ones")
            << Size{6, 4} << QList<Placed>{{'a', {3, 2}, {0, 0}}, {'b', {2, 2}, {1, 1}}} << Point{0, 0}
            << rows({"a00 a10 a20 .", "a01 b00 b10 .", ".   b01 b11 ."});
        QTest::newRow("the other order")
            << Size{6, 4} << QList<Placed>{{'b', {2, 2}, {1, 1}}, {'a', {3, 2}, {0, 0}}} << Point{0, 0}
            << rows({"a00 a10 a20 .", "a01 a11 a21 .", ".   b01 b11 ."});
        QTest::newRow("cut at the screen's right and bottom")
            << Size{10, 10} << QList<Placed>{{'a', {3, 3}, {2, 1}}} << Point{3, 2}
            << rows({"a11 a21 .", "a12 a22 ."});
        QTest::newRow("cut at the screen's left and top")
            << Size{10, 10} << QList<Placed>{{'a', {3, 3}, {1, 0}}} << Point{3, 2}
            << rows({"a22 . .", ".   . ."});
        // The object reaches to x 5, one past the level: that column stays black.
        QTest::newRow("cut at the level's right edge")
            << Size{5, 4} << QList<Placed>{{'a', {3, 2}, {3, 1}}} << Point{2, 0}
            << rows({". .   .   .", ". a00 a10 .", ". a01 a11 ."});
        QTest::newRow("cut at the level's bottom edge")
            << Size{5, 3} << QList<Placed>{{'a', {2, 3}, {1, 1}}} << Point{0, 0}
            << rows({". .   .   .", ". a00 a10 .", ". a01 a11 .", ". .   .   ."});
        QTest::newRow("an object partly off the level's top-left")
            << Size{5, 4} << QList<Placed>{{'a', {3, 3}, {-1, -2}}} << Point{0, 0}
            << rows({"a12 a22 .", ".   .   ."});
        QTest::newRow("a camera partly beyond the level")
            << Size{5, 4} << QList<Placed>{{'a', {3, 2}, {3, 2}}} << Point{4, 3} << rows({"a11 . .", ".   . ."});
        QTest::newRow("a camera wholly beyond the level")
            << Size{5, 4} << QList<Placed>{{'a', {3, 2}, {3, 2}}} << Point{10, 10} << rows({". . .", ". . ."});
        QTest::newRow("a camera before the level's top-left")
            << Size{4, 3} << QList<Placed>{{'a', {2, 2}, {0, 0}}} << Point{-2, -1}
            << rows({". . .   .", ". . a00 a10", ". . a01 a11"});
        QTest::newRow("a screen larger than the level")
            << Size{3, 2} << QList<Placed>{{'a', {3, 2}, {0, 0}}} << Point{0, 0}
            << rows({"a00 a10 a20 . .", "a01 a11 a21 . .", ".   .   .   . ."});
        QTest::newRow("objects at the 32-bit limits draw nowhere")
            << Size{5, 4}
            << QList<Placed>{{'a', {3, 2}, {INT_MIN, INT_MIN}}, {'b', {3, 2}, {INT_MAX - 1, INT_MAX - 1}},
                             {'c', {3, 2}, {INT_MAX - 1, 0}}}
            << Point{0, 0} << rows({". . .", ". . ."});
        QTest::newRow("a camera at the 32-bit limits")
            << Size{5, 4} << QList<Placed>{{'a', {5, 4}, {0, 0}}} << Point{INT_MAX - 1, INT_MIN}
            << rows({". . .", ". . ."});
    }

    void drawFrame()
    {
        QFETCH(Size, level);
        QFETCH(QList<Placed>, objects);
        QFETCH(Point, camera);
        QFETCH(QStringList, expected);
        const Image wanted = framebuffer(expected);
        const runtime::World world = worldOf(objects, level);
        // Whatever the framebuffer held before is drawn over.
        Image frame(wanted.width, wanted.height, runtime::rgba(255, 0, 0));
        runtime::drawFrame(frame, world, camera);
        QCOMPARE(frame, wanted);
    }

    // An active object shows its frame's part of the strip, not the strip from its left edge.
    void animationFrameShowsItsPartOfTheStrip()
    {
        runtime::LevelData level;
        level.size = {5, 3};
        level.pictures = {corefixture::named('s', 6, 2), corefixture::named('p', 2, 2)};
        runtime::SheetData sheet;
        sheet.strip = 0;
        sheet.frameCount = 3;
        sheet.sequence(runtime::Direction::Right, runtime::AnimationKind::Rest) = {{2}, {}};
        level.sheets = {sheet};
        runtime::ObjectData object;
        object.picture = 1;
        object.sheet = 0;
        object.start = {1, 1};
        level.objects = {object};
        const runtime::World world(level);
        Image frame(4, 3);
        runtime::drawFrame(frame, world, {0, 0});
        QCOMPARE(frame, framebuffer({". .   .   .", ". s20 s30 .", ". s21 s31 ."}));
    }

    // The game draws its camera's view, which follows the first steered object, onto a frame of
    // the screen's size.
    // Pixels of exactly the transparent colour leave what lies under them; any other pixel, one
    // step off in any channel or in alpha, is drawn. The colour is the object's: another object
    // showing the same colour draws it.
    void transparentColour_data()
    {
        QTest::addColumn<runtime::Pixel>("pixel");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("the colour") << runtime::rgba(255, 0, 255) << false;
        QTest::newRow("red one off") << runtime::rgba(254, 0, 255) << true;
        QTest::newRow("green one off") << runtime::rgba(255, 1, 255) << true;
        QTest::newRow("blue one off") << runtime::rgba(255, 0, 254) << true;
        QTest::newRow("another alpha") << runtime::rgba(255, 0, 255, 254) << true;
        QTest::newRow("black") << runtime::rgba(0, 0, 0) << true;
    }

    void transparentColour()
    {
        QFETCH(runtime::Pixel, pixel);
        QFETCH(bool, drawn);
        const runtime::Pixel key = runtime::rgba(255, 0, 255);
        const runtime::Pixel ground = runtime::rgba(10, 20, 30);
        // A 3 x 3 sprite whose corners and middle are the pixel under test, over a ground, at
        // the level's top-left corner, so that the edges of the sprite and of the frame are tried.
        runtime::Image sprite(3, 3, runtime::rgba(200, 200, 200));
        for (Point p : {Point{0, 0}, Point{2, 0}, Point{1, 1}, Point{0, 2}, Point{2, 2}})
            sprite.pixels[size_t(p.y * 3 + p.x)] = pixel;
        std::vector<runtime::Actor> actors;
        actors.push_back(corefixture::actor({3, 3}, {0, 0}));
        actors.back().picture = std::make_shared<const Image>(3, 3, ground);
        actors.push_back(corefixture::actor({3, 3}, {0, 0}));
        actors.back().picture = std::make_shared<const Image>(sprite);
        actors.back().transparent = key;
        // The same sprite without a transparent colour, beside them.
        actors.push_back(corefixture::actor({3, 3}, {3, 0}));
        actors.back().picture = std::make_shared<const Image>(sprite);
        runtime::World world(std::move(actors), {6, 3});
        Image frame(6, 3);
        runtime::drawFrame(frame, world, {0, 0});
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                const runtime::Pixel inSprite = sprite.at(x, y);
                const runtime::Pixel expected = inSprite == pixel && !drawn ? ground : inSprite;
                QCOMPARE(frame.at(x, y), expected);
                QCOMPARE(frame.at(x + 3, y), inSprite);
            }
    }

    void gameDrawsTheCamerasView()
    {
        runtime::Actor walker = corefixture::actor({1, 1}, {5, 5}, corefixture::steering(30, corefixture::arrows()));
        walker.picture = corefixture::sharedNamed('a', 1, 1);
        std::vector<runtime::Actor> actors;
        actors.push_back(corefixture::actor({10, 10}, {0, 0}));
        actors.back().picture = std::make_shared<const Image>(corefixture::named('g', 10, 10));
        actors.push_back(walker);
        runtime::Game game(runtime::World(std::move(actors), {10, 10}));
        game.setScreen({3, 2});
        Image frame;
        game.draw(frame);
        // The walker at 5, 5 is centred: the camera is at 4, 4.
        QCOMPARE(frame, framebuffer({"g44 g54 g64", "g45 a00 g65"}));

        // Speed 30 is 1 px a step: the camera moves with the walker.
        game.press(runtime::Key::Right, runtime::KeySource::Pointer);
        game.stepOnce();
        game.draw(frame);
        QCOMPARE(frame, framebuffer({"g54 g64 g74", "g55 a00 g75"}));

        // Against the level's right edge the camera stops and the walker leaves the centre.
        for (int i = 0; i < 10; ++i)
            game.stepOnce();
        game.draw(frame);
        QCOMPARE(frame, framebuffer({"g74 g84 g94", "g75 g85 a00"}));

        // A new screen size: the next frame has it.
        game.setScreen({2, 1});
        game.draw(frame);
        QCOMPARE(frame, framebuffer({"g85 a00"}));
    }
};

QTEST_APPLESS_MAIN(DrawTest)
#include "test_draw.moc"
