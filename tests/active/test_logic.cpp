/*
 * Tests the pure model behind the active object creator: direction choice and picker drawing,
 * frame width and rectangle arithmetic, slot and main-frame drawing, the state's start-up, the
 * sequence-entry layout, entry parsing and strip loading. Every test works on the one global
 * active::state(), which init resets before each row. Failures are expected as gfx::Error and read
 * through errorOf as their message text. Expected pictures are built with the same canvas calls
 * the model uses, so comparisons are pixel-exact.
 */
#include "active/model/creatorstate.h"
#include "active/model/directionpicker.h"
#include "active/model/framegeometry.h"
#include "active/model/slotdrawing.h"
#include "graphics/canvas.h"
#include "graphics/error.h"
#include "graphics/pictures.h"
#include "support/testsupport.h"

#include <QDir>
#include <QTest>

#include <limits>

using active::FrameGeometry;
using active::FrameRect;

namespace {
// The ends of the 32-bit range, used to probe offsets, frame numbers and entry text for overflow.
constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();
// The colour of the picker's frame and direction line in the expected picture.
const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);

// The strip widened with white columns on the right: what a copy reading past the strip's right
// edge should see.
QImage paddedWithWhite(const QImage &strip, int extraColumns)
{
    // The strip is drawn at (0, 0) on a wider white picture, so every column past the strip's
    // right edge stays white. For example, a 160-wide strip padded by 20 lets the source rectangle
    // (154, 0, 11, 20) read up to column 164.
    QImage padded = gfx::whitePicture(strip.width() + extraColumns, strip.height());
    gfx::Canvas(padded).Draw(0, 0, strip);
    return padded;
}

// The expected 57 x 57 slot: source rectangle `src` of `picture` stretched over it by the
// canvas's own nearest-neighbour copy.
QImage stretched(const QImage &picture, const QRect &src)
{
    // The slot starts white, and the source rectangle is then stretched over the whole slot, so no
    // pixel keeps its old value.
    QImage slot = gfx::whitePicture(active::slotPictureSize, active::slotPictureSize);
    gfx::Canvas(slot).StretchDraw(slot.rect(), picture, src);
    return slot;
}

QImage emptySlot()
{
    QImage slot = gfx::whitePicture(active::slotPictureSize, active::slotPictureSize);
    // A white slot outlined by the canvas's Rectangle over its full size. This is what drawSlot
    // shows for an entry of 0 or below.
    gfx::Canvas(slot).Rectangle(0, 0, active::slotPictureSize, active::slotPictureSize);
    return slot;
}

// Returns the gfx::Error's message, or an empty string when the body returns normally. Any other
// exception passes through to the test framework.
QString errorOf(const std::function<void()> &body)
{
    try {
        body();
    } catch (const gfx::Error &failure) {
        return failure.message();
    }
    return QString();
}
} // namespace

class ActiveLogicTest : public QObject {
    Q_OBJECT

private slots:
    // The state is global, so without this reset a value written by an earlier row would leak into
    // the next one.
    void init() { active::resetState(); }

    void directionChoice_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("chosen");
        QTest::newRow("(100, 90) right") << int(active::Direction::Up) << 100 << 90 << int(active::Direction::Right);
        // Each row's name gives its (x, y) point. One pixel right of the picker's centre (68, 68),
        // with dy 0, is already enough to choose Right.
        QTest::newRow("(69, 68) right") << int(active::Direction::Up) << 69 << 68 << int(active::Direction::Right);
        QTest::newRow("(67, 68) left") << int(active::Direction::Right) << 67 << 68 << int(active::Direction::Left);
        QTest::newRow("(68, 67) up") << int(active::Direction::Right) << 68 << 67 << int(active::Direction::Up);
        QTest::newRow("(68, 69) down") << int(active::Direction::Right) << 68 << 69 << int(active::Direction::Down);
        // Equal offsets, here (22, 22), are a tie, so the current direction is kept; the same
        // happens at the centre, where both offsets are 0.
        QTest::newRow("(90, 90) diagonal keeps up") << int(active::Direction::Up) << 90 << 90 << int(active::Direction::Up);
        QTest::newRow("(46, 90) diagonal keeps left") << int(active::Direction::Left) << 46 << 90 << int(active::Direction::Left);
        QTest::newRow("centre keeps down") << int(active::Direction::Down) << 68 << 68 << int(active::Direction::Down);
        // Points outside the 137 x 137 picker still choose by their offset from the centre.
        QTest::newRow("outside, far left") << int(active::Direction::Right) << -500 << 100 << int(active::Direction::Left);
        QTest::newRow("outside, below") << int(active::Direction::Right) << 200 << 400 << int(active::Direction::Down);
        // Offsets at the ends of the 32-bit range must not wrap round into the other direction.
        QTest::newRow("int min x") << int(active::Direction::Up) << intMin << 68 << int(active::Direction::Left);
        QTest::newRow("int max x") << int(active::Direction::Up) << intMax << 68 << int(active::Direction::Right);
        QTest::newRow("int min y") << int(active::Direction::Right) << 68 << intMin << int(active::Direction::Up);
        // Both offsets are the same huge negative value, a tie, so the current Down is kept.
        QTest::newRow("int min both: diagonal") << int(active::Direction::Down) << intMin << intMin << int(active::Direction::Down);
    }

    void directionChoice()
    {
        QFETCH(int, current);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, chosen);
        QCOMPARE(int(active::chooseDirection(active::Direction(current), QSize(137, 137), x, y)), chosen);
    }

    void pickerDrawing_data()
    {
        QTest::addColumn<int>("directionNumber");
        QTest::addColumn<QPoint>("end");
        // The four ends lie on the centre's row or column: x 117 for Right, y 20 for Up, x 20 for
        // Left and y 117 for Down.
        QTest::newRow("right") << int(active::Direction::Right) << QPoint(117, 68);
        QTest::newRow("up") << int(active::Direction::Up) << QPoint(68, 20);
        QTest::newRow("left") << int(active::Direction::Left) << QPoint(20, 68);
        QTest::newRow("down") << int(active::Direction::Down) << QPoint(68, 117);
    }

    // The whole picker is redrawn: black frame, white inside, one straight line from the centre
    // (68, 68) that stops short of its end point; a line drawn before is wiped.
    void pickerDrawing()
    {
        QFETCH(int, directionNumber);
        QFETCH(QPoint, end);
        const active::Direction direction = active::Direction(directionNumber);
        QCOMPARE(active::pickerCentre(QSize(137, 137)), QPoint(68, 68));
        QCOMPARE(active::directionEnd(QSize(137, 137), direction), end);

        QImage picker = gfx::whitePicture(137, 137);
        // Drawing first in a different direction leaves a stale line, which the second draw must
        // wipe.
        active::drawPicker(picker, direction == active::Direction::Right ? active::Direction::Left : active::Direction::Right);
        active::drawPicker(picker, direction);

        QImage expected = gfx::whitePicture(137, 137);
        // The one-pixel black frame along all four edges.
        for (int i = 0; i < 137; ++i)
            for (QPoint p : {QPoint(i, 0), QPoint(i, 136), QPoint(0, i), QPoint(136, i)})
                expected.setPixel(p, black);
        // A unit step toward the end, taken from the signs of the offsets. End (117, 68) gives
        // step (1, 0), so pixels 68 to 116 are set and the end itself is not.
        const QPoint step((end.x() > 68) - (end.x() < 68), (end.y() > 68) - (end.y() < 68));
        for (QPoint p(68, 68); p != end; p += step)
            expected.setPixel(p, black);
        QCOMPARE(picker, expected);
    }

    void frameGeometry_data()
    {
        QTest::addColumn<QSize>("strip");
        QTest::addColumn<int>("frameCount");
        QTest::addColumn<int>("width");
        // Halves round to the even neighbour: 1000 / 16 = 62.5 gives 62, 1016 / 16 = 63.5 gives
        // 64, and 1 / 2 = 0.5 gives 0.
        QTest::newRow("62.5 rounds to 62") << QSize(1000, 30) << 16 << 62;
        QTest::newRow("63.5 rounds to 64") << QSize(1016, 30) << 16 << 64;
        QTest::newRow("160 / 16") << QSize(160, 20) << 16 << 10;
        QTest::newRow("0.5 rounds to 0") << QSize(1, 1) << 2 << 0;
        QTest::newRow("1 x 1, one frame") << QSize(1, 1) << 1 << 1;
        QTest::newRow("30000 x 1, one frame") << QSize(30000, 1) << 1 << 30000;
        // A negative count is not refused: 160 / -16 gives a width of -10.
        QTest::newRow("negative count") << QSize(160, 20) << -16 << -10;
        QTest::newRow("no strip") << QSize(0, 0) << 16 << 0;
        // 160 / intMax is far below one half, so the width rounds to 0.
        QTest::newRow("huge count") << QSize(160, 20) << intMax << 0;
    }

    void frameGeometry()
    {
        QFETCH(QSize, strip);
        QFETCH(int, frameCount);
        QFETCH(int, width);
        const FrameGeometry geometry = active::frameGeometry(strip, frameCount);
        QCOMPARE(geometry.width, width);
        // Frames always take the strip's full height.
        QCOMPARE(geometry.height, strip.height());
    }

    void frameCountZeroIsDivisionByZero()
    {
        // A frame count of 0 fails even for a 0 x 0 strip, where the division would be 0 / 0.
        QCOMPARE(errorOf([] { active::frameGeometry(QSize(160, 20), 0); }),
                 QStringLiteral("Floating point division by zero"));
        QCOMPARE(errorOf([] { active::frameGeometry(QSize(0, 0), 0); }),
                 QStringLiteral("Floating point division by zero"));
    }

    void frameRect_data()
    {
        QTest::addColumn<int>("frameWidth");
        QTest::addColumn<int>("frame");
        QTest::addColumn<qint64>("left");
        // Frames are numbered from 1, and left is (frame - 1) * width; for frame 3 and width 62
        // that gives 2 * 62 = 124.
        QTest::newRow("frame 3 of 62") << 62 << 3 << qint64(124);
        QTest::newRow("frame 1") << 62 << 1 << qint64(0);
        QTest::newRow("frame 0 lies left of the strip") << 62 << 0 << qint64(-62);
        // The product exceeds the int range, so the expected left is computed in 64 bits.
        QTest::newRow("int max") << 62 << intMax << qint64(intMax - 1) * 62;
        QTest::newRow("int min") << 62 << intMin << (qint64(intMin) - 1) * 62;
        // (3 - 1) * -10 gives -20, and the right edge comes out at -30, left of the left edge.
        QTest::newRow("negative width") << -10 << 3 << qint64(-20);
    }

    void frameRect()
    {
        QFETCH(int, frameWidth);
        QFETCH(int, frame);
        QFETCH(qint64, left);
        // The rectangle spans left to left + width across, and 0 to the height down.
        QCOMPARE(active::frameRect(FrameGeometry{frameWidth, 30}, frame), (FrameRect{left, 0, left + frameWidth, 30}));
    }

    void slotDrawing_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("frameCount");
        QTest::addColumn<QImage>("expected");
        const QImage strip = testsupport::patternPicture(160, 20);
        const QImage whiteSlot = gfx::whitePicture(active::slotPictureSize, active::slotPictureSize);
        // With 16 frames on a 160-wide strip, frames are 10 wide, so frame 3 starts at column 20.
        QTest::newRow("frame 3") << "3" << 16 << stretched(strip, QRect(20, 0, 10, 20));
        // The entry text is trimmed before it is read as a frame number.
        QTest::newRow("blanks around the number") << " 3 " << 16 << stretched(strip, QRect(20, 0, 10, 20));
        QTest::newRow("last frame") << "16" << 16 << stretched(strip, QRect(150, 0, 10, 20));
        // 160 / 15 gives frames of 11: frame 15 reaches 5 columns past the strip, which show white.
        QTest::newRow("partly outside")
            << "15" << 15 << stretched(paddedWithWhite(strip, 20), QRect(154, 0, 11, 20));
        // Frame 17 starts at column 160, wholly right of the strip, so the slot is plain white
        // with no outline.
        QTest::newRow("beyond the strip") << "17" << 16 << whiteSlot;
        QTest::newRow("int max") << "2147483647" << 16 << whiteSlot;
        QTest::newRow("empty entry") << "0" << 16 << emptySlot();
        QTest::newRow("negative entry") << "-2147483648" << 16 << emptySlot();
        // An entry of 0 gives the outlined empty slot even with a frame count of 0, so no division
        // takes place for it. The same count with entry "3" fails in
        // slotDrawingWithFrameCountZero.
        QTest::newRow("empty entry, frame count 0") << "0" << 0 << emptySlot();
        // A negative frame count gives an empty frame rectangle: the slot keeps what it showed.
        QTest::newRow("negative frame count") << "3" << -16 << testsupport::patternPicture(57, 57);
    }

    // Every slot starts from a pattern, so a draw that leaves pixels alone shows.
    void slotDrawing()
    {
        QFETCH(QString, entry);
        QFETCH(int, frameCount);
        QFETCH(QImage, expected);
        QImage slot = testsupport::patternPicture(57, 57);
        // The slot picture is changed in place, from the entry text, the strip and the frame
        // count.
        active::drawSlot(slot, entry, testsupport::patternPicture(160, 20), frameCount);
        QCOMPARE(slot, expected);
    }

    void slotDrawingWithFrameCountZero()
    {
        QImage slot = testsupport::patternPicture(57, 57);
        QCOMPARE(errorOf([&] { active::drawSlot(slot, QStringLiteral("3"), testsupport::patternPicture(160, 20), 0); }),
                 QStringLiteral("Floating point division by zero"));
        // The failure comes before any pixel is changed, so the slot still holds its pattern.
        QCOMPARE(slot, testsupport::patternPicture(57, 57));
    }

    void mainFrameCut_data()
    {
        QTest::addColumn<QSize>("stripSize");
        QTest::addColumn<int>("frameCount");
        QTest::addColumn<int>("frame");
        QTest::addColumn<QImage>("expected");
        const QImage strip160 = testsupport::patternPicture(160, 20);
        const QImage strip1000 = testsupport::patternPicture(1000, 7);
        QTest::newRow("160 x 20, frame 5 of 16") << QSize(160, 20) << 16 << 5 << strip160.copy(40, 0, 10, 20);
        // 1000 / 16 = 62.5 rounds to 62, so frame 5 starts at (5 - 1) * 62 = 248.
        QTest::newRow("1000 wide, frame 5 of 16") << QSize(1000, 7) << 16 << 5 << strip1000.copy(248, 0, 62, 7);
        QTest::newRow("1 x 1") << QSize(1, 1) << 1 << 1 << testsupport::patternPicture(1, 1);
        QTest::newRow("30000 x 1") << QSize(30000, 1) << 1 << 1 << testsupport::patternPicture(30000, 1);
        // A frame whose rectangle misses the strip is cut as a white picture of the frame's size.
        QTest::newRow("frame 0 is white") << QSize(160, 20) << 16 << 0 << gfx::whitePicture(10, 20);
        QTest::newRow("beyond the strip is white") << QSize(160, 20) << 16 << 17 << gfx::whitePicture(10, 20);
        QTest::newRow("int max is white") << QSize(160, 20) << 16 << intMax << gfx::whitePicture(10, 20);
        QTest::newRow("int min is white") << QSize(160, 20) << 16 << intMin << gfx::whitePicture(10, 20);
        // 160 / 15 gives frames of 11, and frame 15 starts at column 154. Only 6 of its columns
        // lie on the strip; the other 5 stay white.
        QImage partly = gfx::whitePicture(11, 20);
        gfx::Canvas(partly).Draw(0, 0, strip160.copy(154, 0, 6, 20));
        QTest::newRow("partly outside") << QSize(160, 20) << 15 << 15 << partly;
    }

    void mainFrameCut()
    {
        QFETCH(QSize, stripSize);
        QFETCH(int, frameCount);
        QFETCH(int, frame);
        QFETCH(QImage, expected);
        const QImage strip = testsupport::patternPicture(stripSize.width(), stripSize.height());
        // The geometry is derived from the same strip's size, as the creator does before cutting
        // the main frame.
        QCOMPARE(active::cutFrame(strip, active::frameGeometry(strip.size(), frameCount), frame), expected);
    }

    // Frames of no pixels cannot be saved as a picture: a clear failure instead of an empty file.
    void mainFrameCutRefusesEmptyFrames_data()
    {
        QTest::addColumn<int>("frameWidth");
        QTest::addColumn<int>("frameHeight");
        // Frames that are zero wide, negative in width or zero in height must all fail rather than
        // yield an empty picture.
        QTest::newRow("negative width") << -10 << 20;
        QTest::newRow("zero width") << 0 << 20;
        QTest::newRow("no strip") << 0 << 0;
    }

    void mainFrameCutRefusesEmptyFrames()
    {
        QFETCH(int, frameWidth);
        QFETCH(int, frameHeight);
        const QString message = errorOf([&] {
            active::cutFrame(testsupport::patternPicture(160, 20), FrameGeometry{frameWidth, frameHeight}, 5);
        });
        QVERIFY2(message.contains(QStringLiteral("holds no picture")), qPrintable(message));
    }

    void startUpResetsTableDirectionAndKinds()
    {
        active::State &s = active::state();
        // Values other than the defaults are set first, so that the reset after startUp is
        // visible.
        s.direction = active::Direction::Down;
        active::entry(s, 6, active::Direction::Down, 4) = QStringLiteral("7");
        s.strip = testsupport::patternPicture(4, 4);
        active::startUp(s);
        QVERIFY(s.direction == active::Direction::Right);
        QCOMPARE(active::sequenceEntries(s), QStringList(96, QStringLiteral("0")));
        // Index 0 is skipped because kinds are numbered 1 to 4, as in entry().
        QCOMPARE(QStringList(std::begin(s.kindNames) + 1, std::end(s.kindNames)),
                 (QStringList{QStringLiteral("Спокойствие"), QStringLiteral("Перемещение"), QStringLiteral("Атака"),
                              QStringLiteral("Уничтожение")}));
        // startUp leaves the loaded strip alone.
        QCOMPARE(s.strip, testsupport::patternPicture(4, 4));
    }

    // Slot outermost, kind innermost: entry [2][2][3] is the 23rd sequence entry (file line 26),
    // [6][4][4] the last.
    void entriesInFileOrder()
    {
        active::State &s = active::state();
        active::startUp(s);
        active::entry(s, 2, active::Direction::Up, 3) = QStringLiteral("3");
        active::entry(s, 1, active::Direction::Right, 2) = QStringLiteral("8");
        active::entry(s, 6, active::Direction::Down, 4) = QStringLiteral("-4");
        const QStringList entries = active::sequenceEntries(s);
        // Six slots times four directions times four kinds gives 96 entries.
        QCOMPARE(entries.size(), 96);
        QStringList expected(96, QStringLiteral("0"));
        // The index is (slot - 1) * 16 + direction position * 4 + (kind - 1), with Right first, Up
        // second and Down last. [2][Up][3] gives 16 + 4 + 2 = 22, [1][Right][2] gives 1, and
        // [6][Down][4] gives 80 + 12 + 3 = 95.
        expected[22] = QStringLiteral("3");
        expected[1] = QStringLiteral("8");
        expected[95] = QStringLiteral("-4");
        QCOMPARE(entries, expected);
    }

    void entryIndicesOutsideTheTableFail_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("kind");
        // Slots run from 1 to 6 and kinds from 1 to 4; indices outside these ranges raise a
        // gfx::Error.
        QTest::newRow("slot 0") << 0 << 1;
        QTest::newRow("slot 7") << 7 << 1;
        QTest::newRow("kind 0 (no kind selected)") << 1 << 0;
        QTest::newRow("kind 5") << 1 << 5;
    }

    void entryIndicesOutsideTheTableFail()
    {
        QFETCH(int, slot);
        QFETCH(int, kind);
        // A non-empty result requires a gfx::Error; an out-of-range access that threw anything
        // else would not pass this check.
        QVERIFY(!errorOf([&] { active::entry(active::state(), slot, active::Direction::Left, kind); }).isEmpty());
    }

    void entryFrame_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("frame");
        QTest::newRow("plain") << "3" << 3;
        // Blanks are trimmed, the full int range is read, and empty or non-numeric text gives
        // frame 0.
        QTest::newRow("blanks") << " 12\t" << 12;
        QTest::newRow("negative") << "-2147483648" << intMin;
        QTest::newRow("int max") << "2147483647" << intMax;
        QTest::newRow("empty text") << "" << 0;
        QTest::newRow("no number") << "abc" << 0;
    }

    void entryFrame()
    {
        QFETCH(QString, entry);
        QFETCH(int, frame);
        QCOMPARE(active::entryFrame(entry), frame);
    }

    void stripLoadsAsBmpWhateverTheExtension()
    {
        testsupport::TempWorkspace work;
        const QImage picture = testsupport::patternPicture(30, 7);
        // The file is written as BMP under a ".dat" name, so the load must go by the content as
        // BMP and not by the extension.
        const QString path = work.file(QStringLiteral("images/strip.dat"));
        gfx::saveBmp(picture, path);
        active::loadStrip(active::state(), path);
        QCOMPARE(active::state().strip, picture);
    }

    void badStripsLeaveAnEmptyStrip_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("png") << QFINDTESTDATA("../data/pngsuite/basn2c08.png") << "Bitmap image is not valid";
        // A path that cannot be opened fails with the path quoted in the message, including the
        // empty path.
        QTest::newRow("empty name") << "" << "Cannot open file \"\"";
        QTest::newRow("missing") << "/nonexistent/strip.bmp" << "Cannot open file \"/nonexistent/strip.bmp\"";
        const QDir bad(QFINDTESTDATA("../data/bmpsuite/b"));
        // Each damaged file of the BMP suite must be refused as an invalid bitmap.
        for (const QString &name : bad.entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(name)) << bad.filePath(name) << "Bitmap image is not valid";
    }

    // A failed load leaves the new, empty strip behind, never the previous one.
    void badStripsLeaveAnEmptyStrip()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        // A strip is loaded first, so the test can tell a cleared strip from the old one kept.
        active::state().strip = testsupport::patternPicture(8, 8);
        const QString failure = errorOf([&] { active::loadStrip(active::state(), path); });
        QVERIFY2(failure.startsWith(message), qPrintable(failure));
        // The state's strip is null after the failure, not the 8 x 8 strip set before it.
        QVERIFY(active::state().strip.isNull());
    }
};

// QTEST_MAIN supplies main(), which runs each private slot in turn with init before it.
QTEST_MAIN(ActiveLogicTest)
#include "test_logic.moc"
