// The creator's preview: which frames a sequence plays and when each shows, stepped by a test
// clock; and the preview in the real window, following every change the designer makes, pausing
// on a click and keeping its one timer running only while something plays on screen.
#include "active/activeobjectcreator.h"
#include "active/model/creatorstate.h"
#include "active/model/previewsequence.h"
#include "active/sequencepreview.h"
#include "graphics/canvas.h"
#include "graphics/pictures.h"
#include "support/testsupport.h"
#include "widgets/picturebox.h"
#include "widgets/speedbutton.h"
#include "widgets/spinedit.h"
#include "workspace/paths.h"

#include <QComboBox>
#include <QGroupBox>
#include <QCheckBox>
#include <QTest>
#include <QTimer>

#include <memory>

using testsupport::control;
using testsupport::ErrorRecorder;
using testsupport::TempWorkspace;

namespace {

// One moment of a playing sequence: `at` ms after it started, having played since the step
// before at `speed`, it shows frame number `frame`.
struct Step {
    qint64 at;
    int speed;
    int frame;
};

// Frame `frame` of a strip cut into frames `width` pixels wide, white where it reaches past the
// strip.
QImage frameOf(const QImage &strip, int width, int frame)
{
    QImage picture = gfx::whitePicture(width, strip.height());
    gfx::Canvas(picture).Draw(-(frame - 1) * width, 0, strip);
    return picture;
}

// A strip whose pixels differ from patternPicture's everywhere.
QImage otherPattern(int width, int height)
{
    QImage picture = testsupport::patternPicture(width, height);
    picture.invertPixels();
    return picture;
}

QStringList sixEntries(std::initializer_list<const char *> entries)
{
    QStringList list;
    for (const char *entry : entries)
        list << QString::fromUtf8(entry);
    while (list.size() < active::slotCount)
        list << QStringLiteral("0");
    return list;
}

// Puts `entries` into the slots of one direction and kind, and noise into every other
// sequence, so that reading the wrong sequence shows.
void fillSequence(active::State &s, active::Direction direction, int kind, const QStringList &entries)
{
    for (int slot = 1; slot <= active::slotCount; ++slot)
        for (active::Direction d : runtime::directions)
            for (int k = 1; k <= active::kindCount; ++k)
                active::entry(s, slot, d, k) = (d == direction && k == kind) ? entries[slot - 1] : QStringLiteral("9");
}

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class ActivePreviewTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TempWorkspace> m_work;
    std::unique_ptr<ActiveObjectCreator> m_creator;
    QImage m_strip;
    qint64 m_now = 0;

    // The preview's timing and scaling are tried on opaque frames: "прозрачный цвет" is
    // unchecked unless `transparent` asks for the checked box the creator opens with.
    ActiveObjectCreator *openCreator(bool transparent = false)
    {
        m_creator = std::make_unique<ActiveObjectCreator>();
        player()->setClock([this] { return m_now; });
        m_creator->show();
        if (!QTest::qWaitForWindowExposed(m_creator.get()))
            qFatal("creator not shown");
        auto *box = testsupport::control<QCheckBox>(m_creator.get(), "cbTransparent");
        if (!box->isChecked())
            qFatal("the transparent colour is not checked when the creator opens");
        if (!transparent)
            box->click();
        return m_creator.get();
    }

    QString writeStrip(const QImage &strip, const QString &name = QStringLiteral("strip.bmp"))
    {
        const QString path = m_work->images() + QLatin1Char('/') + name;
        gfx::saveBmp(strip, path);
        return path;
    }

    void loadStrip(const QString &path)
    {
        testsupport::answerFileDialog(path);
        QTest::mouseClick(control<ui::SpeedButton>(m_creator.get(), "sbLoadImage"), Qt::LeftButton);
    }

    // Clicks slot `slot` and answers the frame-number prompt with `text`.
    void enterFrame(int slot, const QString &text)
    {
        testsupport::whenModal([text](QWidget *dialog) {
            control<ui::SpinEdit>(dialog, "seNumberCadre")->setText(text);
            QTest::mouseClick(control<ui::SpeedButton>(dialog, "SpeedButton1"), Qt::LeftButton);
        });
        QWidget *target = m_creator->findChild<ui::PictureBox *>(QStringLiteral("slotPicture%1").arg(slot));
        if (!target)
            target = control<QWidget>(m_creator.get(), QStringLiteral("Panel%1").arg(slot));
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(20, 20));
    }

    void release(int x, int y)
    {
        QTest::mouseClick(control<ui::PictureBox>(m_creator.get(), "imCourse"), Qt::LeftButton, {}, QPoint(x, y));
    }

    void setSpeed(const QString &text) { control<ui::SpinEdit>(m_creator.get(), "SpinEdit1")->setText(text); }
    void setFrameCount(const QString &text) { control<ui::SpinEdit>(m_creator.get(), "seQuanCadre")->setText(text); }

    ui::PictureBox *preview() { return control<ui::PictureBox>(m_creator.get(), "imPreview"); }
    QTimer *timer() { return control<QTimer>(m_creator.get(), "previewTimer"); }
    SequencePreview *player() { return control<SequencePreview>(m_creator.get(), "sequencePreview"); }

    // The timer's wake-up as it comes when its time is up, at the test clock's `m_now`.
    void tickAt(qint64 now)
    {
        m_now = now;
        QVERIFY(QMetaObject::invokeMethod(timer(), "timeout"));
    }

    QImage shown() { return preview()->picture(); }

private slots:
    void init()
    {
        active::resetState();
        m_work = std::make_unique<TempWorkspace>();
        ws::setWorkingDirectoryAccessor([dir = m_work->path()] { return dir; });
        m_strip = testsupport::patternPicture(160, 20);
        m_now = 1000;
    }

    void cleanup()
    {
        m_creator.reset();
        ws::setWorkingDirectoryAccessor(nullptr);
        m_work.reset();
    }

    void sequenceFrames_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("frameCount");
        QTest::addColumn<QList<int>>("frames");
        QTest::newRow("every entry empty") << int(active::Direction::Right) << 1 << sixEntries({}) << 16 << QList<int>{};
        QTest::newRow("empty entries left out, slot order kept")
            << int(active::Direction::Up) << 3 << sixEntries({"0", "7", "0", "2", "0", "7"}) << 16 << QList<int>{7, 2, 7};
        QTest::newRow("all six") << int(active::Direction::Down) << 4 << sixEntries({"1", "2", "3", "4", "5", "6"}) << 6
                                 << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("frames the strip does not hold")
            << int(active::Direction::Left) << 2 << sixEntries({"16", "17", "-1", "2147483647", "-2147483648", "1"}) << 16
            << QList<int>{16, 1};
        QTest::newRow("text that is no number") << int(active::Direction::Right) << 1 << sixEntries({"abc", "", "3x", "4"}) << 16
                                                << QList<int>{4};
        QTest::newRow("blanks and fractions read as the slots read them")
            << int(active::Direction::Right) << 2 << sixEntries({" 3 ", "2.5", "3.5", "0.4"}) << 16 << QList<int>{3, 2, 4};
        QTest::newRow("frame count 0") << int(active::Direction::Right) << 1 << sixEntries({"1", "2"}) << 0 << QList<int>{};
        QTest::newRow("negative frame count") << int(active::Direction::Right) << 1 << sixEntries({"1", "2"}) << -16
                                              << QList<int>{};
    }

    // A sequence plays its slots' entries in slot order, each read as the slots read it, and only
    // frames from 1 to the frame count; the other 15 sequences play no part.
    void sequenceFrames()
    {
        QFETCH(int, direction);
        QFETCH(int, kind);
        QFETCH(QStringList, entries);
        QFETCH(int, frameCount);
        QFETCH(QList<int>, frames);
        active::State &s = active::state();
        fillSequence(s, active::Direction(direction), kind, entries);
        QCOMPARE(active::sequenceFrames(s, active::Direction(direction), kind, frameCount), frames);
    }

    void playback_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QList<Step>>("steps");
        // Frames 3, 5 and 8 at 2 frames per second: 500 ms each, round and round.
        const QStringList threeFrames = sixEntries({"3", "0", "5", "17", "8"});
        QTest::newRow("2 per second") << threeFrames
                                      << QList<Step>{{0, 2, 3},   {499, 2, 3},  {500, 2, 5},  {999, 2, 5},
                                                     {1000, 2, 8}, {1499, 2, 8}, {1500, 2, 3}, {5250, 2, 5}};
        QTest::newRow("one long step") << threeFrames << QList<Step>{{2600, 2, 8}};
        // 1000 / 3 ms a frame: the second frame shows from 333.3 ms on.
        QTest::newRow("3 per second") << threeFrames << QList<Step>{{333, 3, 3}, {334, 3, 5}, {667, 3, 8}};
        QTest::newRow("speed 0 holds the first frame")
            << threeFrames << QList<Step>{{500, 0, 3}, {100000, 0, 3}};
        QTest::newRow("negative speed holds the first frame") << threeFrames << QList<Step>{{700, -5, 3}};
        QTest::newRow("faster than 60 plays at 60")
            << threeFrames << QList<Step>{{16, 1000, 3}, {17, 1000, 5}, {34, 2147483647, 8}};
        QTest::newRow("60 per second") << threeFrames << QList<Step>{{16, 60, 3}, {17, 60, 5}, {50, 60, 3}};
        // Half of a 1 s frame, then the other half at 10 per second (50 ms).
        QTest::newRow("a partly shown frame keeps its share when the speed changes")
            << threeFrames << QList<Step>{{500, 1, 3}, {549, 10, 3}, {550, 10, 5}, {650, 10, 8}};
        QTest::newRow("speed 0 in between starts again from the first frame")
            << threeFrames << QList<Step>{{600, 2, 5}, {700, 0, 3}, {1199, 2, 3}, {1200, 2, 5}};
        QTest::newRow("one frame stays") << sixEntries({"0", "4"}) << QList<Step>{{10000, 10, 4}};
        QTest::newRow("two frames alternate")
            << sixEntries({"1", "1", "0", "0", "0", "2"})
            << QList<Step>{{50, 10, 1}, {150, 10, 1}, {250, 10, 2}, {350, 10, 1}};
        QTest::newRow("a day at 60 per second")
            << threeFrames << QList<Step>{{86400000, 60, 3}, {86400017, 60, 5}, {86400000 + 17 * 3000, 60, 3}};
    }

    // The frames a sequence shows at given times, the clock stepped by the test: each step plays
    // on at its speed, so a change applies from the step it is given on.
    void playback()
    {
        QFETCH(QStringList, entries);
        QFETCH(QList<Step>, steps);
        active::State &s = active::state();
        fillSequence(s, active::Direction::Left, 2, entries);
        const QList<int> frames = active::sequenceFrames(s, active::Direction::Left, 2, 16);
        active::Playback playback;
        qint64 before = 0;
        for (const Step &step : steps) {
            playback.advance(step.at - before, step.speed, int(frames.size()));
            before = step.at;
            QVERIFY2(playback.position() >= 0 && playback.position() < frames.size(),
                     qPrintable(QStringLiteral("position %1 at %2 ms").arg(playback.position()).arg(step.at)));
            QCOMPARE(frames[playback.position()], step.frame);
        }
    }

    void untilNextFrame_data()
    {
        QTest::addColumn<qint64>("played");
        QTest::addColumn<int>("speed");
        QTest::addColumn<qint64>("until");
        QTest::newRow("2 per second, fresh") << qint64(0) << 2 << qint64(500);
        QTest::newRow("2 per second, 200 ms in") << qint64(200) << 2 << qint64(300);
        QTest::newRow("3 per second, rounded up") << qint64(0) << 3 << qint64(334);
        QTest::newRow("60 per second") << qint64(0) << 60 << qint64(17);
        QTest::newRow("above 60") << qint64(0) << 500 << qint64(17);
        QTest::newRow("never less than 1 ms") << qint64(16) << 60 << qint64(1);
        QTest::newRow("speed 0: never") << qint64(0) << 0 << qint64(-1);
        QTest::newRow("negative speed: never") << qint64(0) << -3 << qint64(-1);
    }

    // How long the preview's timer sleeps: until the frame that shows has had its time.
    void untilNextFrame()
    {
        QFETCH(qint64, played);
        QFETCH(int, speed);
        QFETCH(qint64, until);
        active::Playback playback;
        playback.advance(played, speed, 3);
        QCOMPARE(playback.position(), 0);
        QCOMPARE(playback.untilNextFrame(speed), until);
    }

    void framePictures_data()
    {
        QTest::addColumn<QImage>("strip");
        QTest::addColumn<int>("frameCount");
        QTest::addColumn<QList<int>>("frames");
        QTest::addColumn<int>("width"); // of each frame; 0: no pictures
        const QImage strip = testsupport::patternPicture(160, 20);
        QTest::newRow("16 frames of 10") << strip << 16 << QList<int>{3, 16, 3} << 10;
        // 160 / 15 = 10.7: frames of 11, the last reaching 5 columns past the strip.
        QTest::newRow("last frame partly outside") << strip << 15 << QList<int>{15, 1} << 11;
        QTest::newRow("no frames") << strip << 16 << QList<int>{} << 0;
        QTest::newRow("no strip") << QImage() << 16 << QList<int>{1} << 0;
        QTest::newRow("frames narrower than a pixel") << strip << 400 << QList<int>{1} << 0;
    }

    // The preview's pictures are the frames at 1:1, exactly as the frame geometry cuts them.
    void framePictures()
    {
        QFETCH(QImage, strip);
        QFETCH(int, frameCount);
        QFETCH(QList<int>, frames);
        QFETCH(int, width);
        const QList<QImage> pictures = active::framePictures(strip, frameCount, frames);
        if (width == 0) {
            QVERIFY(pictures.isEmpty());
            return;
        }
        QCOMPARE(pictures.size(), frames.size());
        for (qsizetype i = 0; i < frames.size(); ++i)
            QCOMPARE(pictures[i], frameOf(strip, width, frames[i]));
    }

    // "Просмотр" lies in the free space right of "Направление": inside the window, over no other
    // control, with a picture no larger than the direction picker.
    void previewFitsBesideThePicker()
    {
        ActiveObjectCreator *creator = openCreator();
        auto *group = control<QGroupBox>(creator, "GroupBox7");
        QCOMPARE(group->parentWidget(), static_cast<QWidget *>(creator));
        QVERIFY(creator->rect().contains(group->geometry()));
        const QList<QWidget *> controls = creator->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        QVERIFY(controls.size() > 5);
        for (QWidget *other : controls)
            if (other != group && other->isVisible())
                QVERIFY2(!other->geometry().intersects(group->geometry()), qPrintable(other->objectName()));
        QCOMPARE(preview()->parentWidget(), static_cast<QWidget *>(group));
        QVERIFY(group->rect().contains(preview()->geometry()));
        QVERIFY(preview()->width() <= 137 && preview()->height() <= 137);
        QVERIFY(!preview()->hasPicture());
        QVERIFY(!timer()->isActive());
    }

    // Through the window: the sequence's frames in slot order at the speed of "Скорость
    // анимации", the speed taken at once when it changes, the timer set for each next frame.
    void playsInTheWindow()
    {
        ErrorRecorder errors;
        openCreator();
        loadStrip(writeStrip(m_strip));
        const QStringList entered{QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("17"),
                                  QStringLiteral("5"), QStringLiteral("-2"), QStringLiteral("7")};
        for (int slot = 1; slot <= 6; ++slot)
            enterFrame(slot, entered[slot - 1]);
        // Speed 0 at start: the first frame, still.
        QCOMPARE(shown(), frameOf(m_strip, 10, 3));
        QVERIFY(!preview()->proportional());
        QVERIFY(!timer()->isActive());

        setSpeed(QStringLiteral("4"));
        QVERIFY(timer()->isActive());
        QCOMPARE(timer()->interval(), 250);
        tickAt(1100);
        QCOMPARE(shown(), frameOf(m_strip, 10, 3));
        QCOMPARE(timer()->interval(), 150);
        tickAt(1250);
        QCOMPARE(shown(), frameOf(m_strip, 10, 5));
        tickAt(1750); // two frames on: 7, then round to 3
        QCOMPARE(shown(), frameOf(m_strip, 10, 3));

        // 50 ms of a 250 ms frame have shown; the rest of it takes 80 ms at 10 per second.
        m_now = 1800;
        setSpeed(QStringLiteral("10"));
        QCOMPARE(timer()->interval(), 80);
        tickAt(1880);
        QCOMPARE(shown(), frameOf(m_strip, 10, 5));

        setSpeed(QStringLiteral("1000"));
        QCOMPARE(timer()->interval(), 17);
        setSpeed(QStringLiteral("0"));
        QCOMPARE(shown(), frameOf(m_strip, 10, 3));
        QVERIFY(!timer()->isActive());
        setSpeed(QStringLiteral("-4"));
        QVERIFY(!timer()->isActive());
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(QLatin1Char('\n'))));
    }

    // Direction, kind, slot entries, frame count and strip: the preview shows each change at
    // once, starting the new frames from their first, and empties when nothing can be cut.
    void followsEveryChange()
    {
        ErrorRecorder errors;
        openCreator();
        loadStrip(writeStrip(m_strip));
        setSpeed(QStringLiteral("4"));
        QVERIFY(!preview()->hasPicture());
        enterFrame(1, QStringLiteral("2"));
        QCOMPARE(shown(), frameOf(m_strip, 10, 2));
        QVERIFY(!timer()->isActive());
        enterFrame(2, QStringLiteral("4"));
        QVERIFY(timer()->isActive());

        release(68, 30); // up: nothing entered there
        QVERIFY(!preview()->hasPicture());
        QVERIFY(!timer()->isActive());
        enterFrame(1, QStringLiteral("6"));
        QCOMPARE(shown(), frameOf(m_strip, 10, 6));
        control<QComboBox>(m_creator.get(), "cbAnimation")->setCurrentIndex(2);
        QVERIFY(!preview()->hasPicture());
        control<QComboBox>(m_creator.get(), "cbAnimation")->setCurrentIndex(0);
        QCOMPARE(shown(), frameOf(m_strip, 10, 6));

        release(130, 68); // right again
        QCOMPARE(shown(), frameOf(m_strip, 10, 2));
        QVERIFY(timer()->isActive());
        tickAt(m_now + 300);
        QCOMPARE(shown(), frameOf(m_strip, 10, 4));

        // 160 / 8: frames of 20, from the first again.
        setFrameCount(QStringLiteral("8"));
        QCOMPARE(shown(), frameOf(m_strip, 20, 2));
        QVERIFY(timer()->isActive());
        // 160 / 3: frames of 53; frame 4 is beyond the count and left out.
        setFrameCount(QStringLiteral("3"));
        QCOMPARE(shown(), frameOf(m_strip, 53, 2));
        QVERIFY(!timer()->isActive());
        setFrameCount(QStringLiteral("0"));
        QVERIFY(!preview()->hasPicture());
        setFrameCount(QStringLiteral("400")); // frames narrower than a pixel
        QVERIFY(!preview()->hasPicture());
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(QLatin1Char('\n'))));

        setFrameCount(QStringLiteral("16"));
        const QImage other = otherPattern(160, 20);
        loadStrip(writeStrip(other, QStringLiteral("other.bmp")));
        QCOMPARE(shown(), frameOf(other, 10, 2));
        QVERIFY(timer()->isActive());

        // A PNG shows in the source picture but leaves no strip to cut frames from.
        const QString png = m_work->images() + QStringLiteral("/strip.png");
        QVERIFY(m_strip.save(png, "PNG"));
        loadStrip(png);
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(!preview()->hasPicture());
        QVERIFY(!timer()->isActive());
    }

    // No strip in this window, or a sequence with nothing to play: the control stays empty.
    void emptyWithoutFramesToPlay()
    {
        ErrorRecorder errors;
        // A strip an earlier window loaded is not this window's.
        active::state().strip = m_strip;
        openCreator();
        setSpeed(QStringLiteral("10"));
        enterFrame(1, QStringLiteral("1"));
        enterFrame(2, QStringLiteral("2"));
        QCOMPARE(active::entry(active::state(), 2, active::Direction::Right, 1), QStringLiteral("2"));
        QVERIFY(!preview()->hasPicture());
        QVERIFY(!timer()->isActive());

        loadStrip(writeStrip(m_strip));
        QCOMPARE(shown(), frameOf(m_strip, 10, 1));
        QVERIFY(timer()->isActive());
        enterFrame(1, QStringLiteral("0"));
        enterFrame(2, QStringLiteral("0"));
        QVERIFY(!preview()->hasPicture());
        QVERIFY(!timer()->isActive());
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(QLatin1Char('\n'))));
    }

    // With "прозрачный цвет" checked, the strip's top-left colour is left out of every frame the
    // preview shows, exactly that colour and no other; the swatch shows it.
    void previewLeavesOutTheTransparentColour()
    {
        openCreator(true);
        // Frames of 10 x 20 whose pixels differ but for the key colour, which stands at the strip's
        // top-left and again inside frame 2, next to a pixel one step off it.
        QImage strip = testsupport::patternPicture(40, 20);
        const QRgb key = qRgb(255, 0, 255);
        strip.setPixel(0, 0, key);
        strip.setPixel(13, 4, key);
        strip.setPixel(14, 4, qRgb(255, 0, 254));
        loadStrip(writeStrip(strip));
        setFrameCount(QStringLiteral("4"));
        enterFrame(1, QStringLiteral("2"));
        const QImage frame = shown();
        QCOMPARE(frame.size(), QSize(10, 20));
        const QRgb ground = preview()->palette().color(preview()->backgroundRole()).rgb();
        QVERIFY(ground != key);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 10; ++x) {
                const QRgb inStrip = strip.pixel(10 + x, y) | 0xff000000;
                const bool leftOut = (inStrip & 0xffffff) == (key & 0xffffff);
                QVERIFY2(frame.pixel(x, y) == (leftOut ? ground : inStrip), qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
            }
        QCOMPARE(frame.pixel(3, 4), ground);
        QCOMPARE(frame.pixel(4, 4), qRgb(255, 0, 254));
        const QImage swatch = testsupport::control<ui::PictureBox>(m_creator.get(), "imTransparent")->picture();
        QCOMPARE(swatch.pixel(swatch.width() / 2, swatch.height() / 2), key);

        // Its caption shows whole, beside the swatch.
        auto *box = testsupport::control<QCheckBox>(m_creator.get(), "cbTransparent");
        QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(QString::number(box->sizeHint().width())));
        QVERIFY(box->geometry().right() < testsupport::control<ui::PictureBox>(m_creator.get(), "imTransparent")->geometry().left());
        // Unchecked, the same frame shows opaque.
        box->click();
        QCOMPARE(shown().convertToFormat(QImage::Format_RGB32), frameOf(strip, 10, 2));
    }

    void scaling_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("drawn");
        QTest::addColumn<bool>("scaled");
        QTest::newRow("small: unscaled") << QSize(10, 20) << QSize(10, 20) << false;
        QTest::newRow("exactly the control's size") << QSize(137, 121) << QSize(137, 121) << false;
        QTest::newRow("one pixel too wide") << QSize(138, 20) << QSize(137, 19) << true;
        QTest::newRow("too high") << QSize(60, 300) << QSize(24, 121) << true;
        QTest::newRow("too wide and too high") << QSize(400, 242) << QSize(137, 82) << true;
    }

    // A frame that fits shows at 1:1 from the top-left corner; a larger one is scaled down to the
    // largest size with its proportions that fits, as every stretch copy scales.
    void scaling()
    {
        QFETCH(QSize, frame);
        QFETCH(QSize, drawn);
        QFETCH(bool, scaled);
        openCreator();
        const QImage strip = testsupport::patternPicture(frame.width() * 2, frame.height());
        loadStrip(writeStrip(strip));
        setFrameCount(QStringLiteral("2"));
        enterFrame(1, QStringLiteral("2"));
        const QImage picture = frameOf(strip, frame.width(), 2);
        QCOMPARE(shown(), picture);
        QCOMPARE(preview()->proportional(), scaled);

        QImage expected = gfx::whitePicture(drawn.width(), drawn.height());
        gfx::Canvas(expected).StretchDraw(expected.rect(), picture, picture.rect());
        const QImage onScreen = preview()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(onScreen.copy(QRect(QPoint(0, 0), drawn)), expected);
    }

    // A click pauses and a second resumes where it stopped; paused time does not count, and the
    // timer sleeps meanwhile. A still picture has nothing to pause.
    void pauseAndResume()
    {
        ErrorRecorder errors;
        openCreator();
        loadStrip(writeStrip(m_strip));
        setSpeed(QStringLiteral("2"));
        enterFrame(1, QStringLiteral("1"));
        QTest::mouseClick(preview(), Qt::LeftButton);
        QVERIFY(!player()->paused());

        enterFrame(2, QStringLiteral("2"));
        enterFrame(3, QStringLiteral("3"));
        tickAt(m_now + 600);
        QCOMPARE(shown(), frameOf(m_strip, 10, 2));
        QTest::mouseClick(preview(), Qt::LeftButton);
        QVERIFY(player()->paused());
        QVERIFY(!timer()->isActive());
        tickAt(m_now + 5000);
        QCOMPARE(shown(), frameOf(m_strip, 10, 2));

        // Still paused after looking at another kind.
        control<QComboBox>(m_creator.get(), "cbAnimation")->setCurrentIndex(1);
        control<QComboBox>(m_creator.get(), "cbAnimation")->setCurrentIndex(0);
        QVERIFY(player()->paused());
        QVERIFY(!timer()->isActive());
        QCOMPARE(shown(), frameOf(m_strip, 10, 1));

        QTest::mouseClick(preview(), Qt::LeftButton);
        QVERIFY(!player()->paused());
        QVERIFY(timer()->isActive());
        QCOMPARE(timer()->interval(), 500);
        tickAt(m_now + 500);
        QCOMPARE(shown(), frameOf(m_strip, 10, 2));
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(QLatin1Char('\n'))));
    }

    void timerStopsWithTheWindow_data()
    {
        QTest::addColumn<bool>("create");
        QTest::newRow("closed") << false;
        QTest::newRow("object created") << true;
    }

    // Closing the window, or creating the object (which closes it), stops the timer; the window
    // shown again plays on.
    void timerStopsWithTheWindow()
    {
        QFETCH(bool, create);
        ErrorRecorder errors;
        ActiveObjectCreator *creator = openCreator();
        loadStrip(writeStrip(m_strip));
        setSpeed(QStringLiteral("5"));
        enterFrame(1, QStringLiteral("1"));
        enterFrame(2, QStringLiteral("2"));
        QVERIFY(timer()->isActive());
        if (create)
            QTest::mouseClick(control<ui::SpeedButton>(creator, "SpeedButton1"), Qt::LeftButton);
        else
            creator->close();
        QVERIFY(!creator->isVisible());
        QVERIFY(!timer()->isActive());
        creator->show();
        QVERIFY(timer()->isActive());
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(ActivePreviewTest)
#include "test_preview.moc"
