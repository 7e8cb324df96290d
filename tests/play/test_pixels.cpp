// The play frame's pixels: a level of background objects shows, before any key, exactly what the
// level canvas shows of the camera's rectangle; a steered sprite after some steps is drawn at
// its place with its frame.
#include "graphics/pictures.h"
#include "level/model/leveldocument.h"
#include "level/model/levelrender.h"
#include "play/data/images.h"
#include "play/data/levelload.h"
#include "play/data/screens.h"
#include "playfixture.h"
#include "runtime/camera.h"
#include "runtime/framedraw.h"
#include "runtime/game.h"
#include "support/testsupport.h"

#include <QPainter>
#include <QTest>

namespace {

// What the level canvas shows of `rect`, black where it reaches past the canvas.
QImage canvasCrop(const QImage &canvas, QRect rect)
{
    QImage crop(rect.size(), QImage::Format_RGB32);
    crop.fill(Qt::black);
    QPainter painter(&crop);
    painter.drawImage(QPoint(0, 0), canvas, rect);
    return crop;
}

// A frame of the game as the play window shows it.
QImage shown(const runtime::Image &frame)
{
    return play::qtImage(frame).convertToFormat(QImage::Format_RGB32);
}

runtime::World worldOf(const QList<level::Placement> &placements)
{
    return runtime::World(play::readLevelData(placements));
}

} // namespace

class PixelsTest : public QObject {
    Q_OBJECT

    testsupport::TempWorkspace m_work;
    QList<level::Placement> m_backgrounds;
    QImage m_canvas;

private slots:
    // Backgrounds overlapping each other and the canvas's edges, one larger than the canvas and
    // several sharing a picture, as the level canvas draws them.
    void initTestCase()
    {
        const QString objects = m_work.objects();
        using testsupport::patternPicture;
        m_backgrounds << playfixture::background(objects, QStringLiteral("huge"), patternPicture(1000, 700), {-30, -20});
        m_backgrounds << playfixture::background(objects, QStringLiteral("hill"), patternPicture(300, 120).mirrored(),
                                                 {100, 200});
        m_backgrounds << playfixture::background(objects, QStringLiteral("stone"),
                                                 patternPicture(40, 30).mirrored(true, false), {150, 250});
        QList<level::Placement> stones;
        for (int i = 0; i < 6; ++i) {
            level::Placement stone = m_backgrounds.last();
            stone.x = 890 - 60 * i;
            stone.y = 630 - 40 * i;
            m_backgrounds << stone;
        }
        m_backgrounds << playfixture::background(objects, QStringLiteral("edge"), testsupport::patternPicture(64, 64),
                                                 {-40, 600});
        m_canvas = QImage(921, 649, QImage::Format_RGB32);
        QList<level::Placement> placements = m_backgrounds;
        level::redrawLevel(m_canvas, placements);
    }

    void backgroundsShowTheCanvas_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("camera");
        for (const QSize screen : play::screenSizes())
            QTest::addRow("%dx%d at the level's top-left", screen.width(), screen.height()) << screen << QPoint(0, 0);
        QTest::newRow("inside") << QSize(240, 320) << QPoint(300, 200);
        QTest::newRow("at the bottom-right corner") << QSize(240, 320) << QPoint(921 - 240, 649 - 320);
        QTest::newRow("past the level's right and bottom: black") << QSize(360, 640) << QPoint(700, 300);
        QTest::newRow("larger than the level") << QSize(1000, 700) << QPoint(0, 0);
    }

    void backgroundsShowTheCanvas()
    {
        QFETCH(QSize, screen);
        QFETCH(QPoint, camera);
        const runtime::World world = worldOf(m_backgrounds);
        runtime::Image frame(screen.width(), screen.height(), runtime::rgba(255, 0, 0));
        runtime::drawFrame(frame, world, {camera.x(), camera.y()});
        QCOMPARE(shown(frame), canvasCrop(m_canvas, QRect(camera, screen)));
    }

    // The game's first frame: no steered object, so the camera is at the level's top-left.
    void firstFrameOfTheGame()
    {
        runtime::Game game(worldOf(m_backgrounds));
        game.setScreen({240, 320});
        runtime::Image frame;
        game.draw(frame);
        QCOMPARE(shown(frame), canvasCrop(m_canvas, QRect(0, 0, 240, 320)));
    }

    // A steered walker over the backgrounds, after some steps: at its place in the camera that
    // follows it, with the frame its sequence shows then, over the backgrounds as the canvas
    // shows them.
    void steeredSprite_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QPoint>("drawnAt");
        QTest::addColumn<int>("frame"); // of the strip
        // Speed 45: 1.5 px a step. Right plays frames 2 and 3 moving, up frames 4 and 5; each
        // frame 100 ms, 6 steps. Rest to the right plays frame 1.
        QTest::newRow("before any key") << QString() << 0 << QPoint(100, 500) << 1;
        QTest::newRow("right, 5 steps") << QStringLiteral("vp") << 5 << QPoint(108, 500) << 2;     // 107.5 -> 108
        QTest::newRow("right, 7 steps") << QStringLiteral("vp") << 7 << QPoint(110, 500) << 3;     // 110.5 -> 110
        QTest::newRow("right, 13 steps") << QStringLiteral("vp") << 13 << QPoint(120, 500) << 2;   // 119.5 -> 120
        QTest::newRow("up, 20 steps") << QStringLiteral("vv") << 20 << QPoint(100, 470) << 5;
        QTest::newRow("up to the top") << QStringLiteral("vv") << 400 << QPoint(100, 0) << 4;
        QTest::newRow("none, 6 steps") << QStringLiteral("-") << 6 << QPoint(100, 500) << 1;
    }

    void steeredSprite()
    {
        QFETCH(QString, key);
        QFETCH(int, steps);
        QFETCH(QPoint, drawnAt);
        QFETCH(int, frame);

        const QSize size(24, 32);
        playfixture::Entries entries;
        using runtime::AnimationKind;
        using runtime::Direction;
        entries.set(1, Direction::Right, AnimationKind::Rest, 1);
        entries.set(1, Direction::Right, AnimationKind::Movement, 2).set(2, Direction::Right, AnimationKind::Movement, 3);
        entries.set(1, Direction::Up, AnimationKind::Movement, 4).set(2, Direction::Up, AnimationKind::Movement, 5);
        level::Placement walker = playfixture::active(m_work.objects(), QStringLiteral("walker"), 6, entries,
                                                      playfixture::strip(6, size), {100, 500});
        walker.movement = playfixture::arrows(45);
        QList<level::Placement> placements = m_backgrounds;
        placements.insert(3, walker); // between the backgrounds: later ones cover it

        runtime::Game game(worldOf(placements));
        const QSize screen(240, 320);
        game.setScreen({screen.width(), screen.height()});
        game.startClock(0);
        if (const std::optional<runtime::Key> pressed = runtime::keyForCode(key.toStdString()))
            game.press(*pressed, runtime::KeySource::Keyboard);
        for (int i = 0; i < steps; ++i)
            game.stepOnce();
        const runtime::Point walkerAt = game.world().actors()[3].drawnAt();
        QCOMPARE(QPoint(walkerAt.x, walkerAt.y), drawnAt);

        // The expected frame: the canvas with the walker's frame drawn at its place between the
        // backgrounds, cropped to the camera that centres it.
        QImage canvas(921, 649, QImage::Format_RGB32);
        QList<level::Placement> withFrame = placements;
        const QString framePath = m_work.file(QStringLiteral("frame.bmp"));
        gfx::saveBmp(playfixture::frame(frame, size), framePath);
        withFrame[3].picturePath = framePath;
        withFrame[3].x = drawnAt.x();
        withFrame[3].y = drawnAt.y();
        level::redrawLevel(canvas, withFrame);
        const runtime::Point camera =
            runtime::cameraFor(runtime::Focus{{drawnAt.x(), drawnAt.y()}, {size.width(), size.height()}},
                               {screen.width(), screen.height()}, {level::canvasWidth, level::canvasHeight});
        runtime::Image played;
        game.draw(played);
        QCOMPARE(shown(played), canvasCrop(canvas, QRect(QPoint(camera.x, camera.y), screen)));
    }

    // A sprite with a transparent colour under a background placed after it is hidden where the
    // background covers it; brought to the front, it shows over the background, which shows
    // through its transparent pixels, in play as on the level canvas.
    void transparentSpriteBroughtToTheFront()
    {
        const QString objects = m_work.objects();
        QImage spriteStrip = playfixture::strip(1, QSize(12, 12));
        const QRgb key = qRgb(255, 0, 255);
        for (int y = 3; y < 9; ++y)
            for (int x = 3; x < 9; ++x)
                spriteStrip.setPixel(x, y, key);
        playfixture::Entries entries;
        level::Placement sprite = playfixture::active(objects, QStringLiteral("ring"), 1, entries, spriteStrip, {20, 20},
                                                      spriteStrip);
        sprite.transparent = key;
        const level::Placement cover =
            playfixture::background(objects, QStringLiteral("cover"), testsupport::patternPicture(30, 30), {10, 10});

        level::LevelDocument level;
        level.place(sprite);
        level.place(cover);
        runtime::Game under(worldOf(level.placements()));
        under.setScreen({60, 60});
        runtime::Image frame;
        under.draw(frame);
        QImage expected(60, 60, QImage::Format_RGB32);
        expected.fill(Qt::black);
        const QImage coverPicture = testsupport::patternPicture(30, 30);
        QPainter(&expected).drawImage(QPoint(10, 10), coverPicture);
        QCOMPARE(shown(frame), expected);

        level.reorder(1, level::LevelDocument::Order::Front);
        runtime::Game over(worldOf(level.placements()));
        over.setScreen({60, 60});
        over.draw(frame);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                if (spriteStrip.pixel(x, y) != key)
                    expected.setPixel(20 + x, 20 + y, spriteStrip.pixel(x, y));
        QCOMPARE(shown(frame), expected);
        // The canvas draws the level alike.
        QImage canvas(60, 60, QImage::Format_RGB32);
        QList<level::Placement> placements = level.placements();
        level::redrawLevel(canvas, placements);
        QCOMPARE(canvas, expected);
    }
};

QTEST_GUILESS_MAIN(PixelsTest)
#include "test_pixels.moc"
