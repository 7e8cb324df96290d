/*
 * Qt Test cases that drive a LevelEditor frame over a LevelDocument inside a temporary workspace,
 * checking the document's palette and placements, the shared editor state, the canvas pixels and
 * the recorded error messages. Before each case, init resets the shared editor state and builds a
 * fresh workspace, error recorder, document and started frame; cleanup deletes them again. The
 * helpers write BMP pictures into the workspace's objects folder and add them as palette entries.
 * pick releases over the panel so the editor state holds a pending object, and dropAt moves and
 * then clicks on the canvas to place it. Most cases send events straight to widgets through the
 * fixture; cases where pointer grabbing matters show the frame and send real window input instead.
 */
#include "level/keycontrolsettings.h"
#include "level/model/leveldocument.h"
#include "level/leveleditor.h"
#include "level/model/levelstate.h"
#include "level/movementtypechooser.h"
#include "level/keychooser.h"
#include "levelfixture.h"
#include "support/testsupport.h"
#include "graphics/error.h"
#include "widgets/picturebox.h"
#include "graphics/pictures.h"
#include "widgets/popupmenu.h"
#include "widgets/speedbutton.h"
#include "workspace/objectfiles.h"
#include "workspace/paths.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace levelfixture;
using testsupport::control;

namespace {
// Three clearly different colours, so a single canvas pixel shows which object was drawn last at
// that spot.
const QColor red(200, 0, 0);
const QColor green(0, 180, 0);
const QColor blue(0, 0, 220);

// The editor state lives outside the frame, which is why init resets it before each case; the
// tests read and sometimes set its fields directly.
level::EditorState &st()
{
    return level::editorState();
}

// Turns a placement's x and y into a QPoint so that QCOMPARE can check a position in one call.
QPoint position(const level::Placement &p)
{
    return QPoint(p.x, p.y);
}
} // namespace

// Each private slot is one test case; Qt Test runs init before each case and cleanup after it.
class TestLevelEditor : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TempWorkspace> ws;
    // Collects the messages the editor reports; the cases count them to show that each failing
    // redraw reports exactly once.
    std::unique_ptr<testsupport::ErrorRecorder> errors;
    std::unique_ptr<level::LevelDocument> document;
    // Owned by the test: created in init and deleted in cleanup.
    LevelEditor *frame = nullptr;

    ui::PictureBox *canvas() const { return control<ui::PictureBox>(frame, "ImPositionObjects"); }
    QWidget *panel() const { return control<QWidget>(frame, "pnObjectsList"); }
    // Thumbnails are looked up by the names thumbnail1, thumbnail2, … numbered from 1; a null
    // result means the entry has no thumbnail, which the refusal tests rely on.
    ui::PictureBox *thumbnail(int entry) const
    {
        return testsupport::newestControl<ui::PictureBox>(frame, QStringLiteral("thumbnail%1").arg(entry));
    }
    // Reads the canvas's current picture, so it shows the state after the last redraw, not the
    // document.
    QRgb canvasPixel(int x, int y) const { return canvas()->picture().pixel(x, y); }

    // Shows the frame as a window for real pointer input; positions are then given in its
    // coordinates.
    QWindow *showFrame()
    {
        frame->show();
        if (!QTest::qWaitForWindowExposed(frame))
            qFatal("level editor frame not shown");
        return frame->windowHandle();
    }
    // Maps canvas coordinates to frame coordinates for window events; a small negative x such as
    // -4 lands left of the canvas (which starts at x 72) but right of the 65-wide panel.
    QPoint onCanvas(int x, int y) const { return canvas()->mapTo(frame, QPoint(x, y)); }

    // Writes an object picture into the workspace's objects folder.
    QString writePicture(const QString &name, const QImage &picture)
    {
        // The same name always gives the same path, so adding one name twice yields two entries
        // with equal paths.
        const QString path = ws->objects() + QLatin1Char('/') + name + QStringLiteral(".bmp");
        gfx::saveBmp(picture, path);
        return path;
    }

    QString addObject(const QString &name, const QImage &picture, const QString &kind = ws::kindFon)
    {
        const QString path = writePicture(name, picture);
        // addEntry throws gfx::Error for a full palette or an unreadable picture; addObject lets
        // the error through to the test.
        frame->addEntry(path, kind);
        return path;
    }

    // Moves over the bare panel beside thumbnail `entry` and releases there.
    void pick(int entry)
    {
        // Thumbnails are 38 wide on a 50-pixel pitch, so x 40 lies on bare panel and y sits 10
        // below the slot top, e.g. entry 2 gives 40, 60. The move comes first because the pick
        // uses the last position seen, not the release's.
        const QPoint beside(40, 50 * (entry - 1) + 10);
        moveOver(panel(), beside);
        release(panel(), Qt::LeftButton, beside);
    }

    // Moves to `at` over the canvas and clicks there: the pending object lands at `at`.
    void dropAt(QPoint at)
    {
        // The move is needed: the drop lands at the last canvas movement position, not at the
        // click.
        moveOver(canvas(), at);
        click(canvas(), at);
    }

    // A pick followed by a drop; afterwards nothing is pending, because a successful drop clears
    // it.
    void place(int entry, QPoint at)
    {
        pick(entry);
        dropAt(at);
    }

private slots:
    // The editor state is reset first because it is shared and would otherwise carry pending or
    // selected objects over from the previous case; start is called after construction.
    void init()
    {
        level::resetEditorState();
        ws = std::make_unique<testsupport::TempWorkspace>();
        errors = std::make_unique<testsupport::ErrorRecorder>();
        document = std::make_unique<level::LevelDocument>();
        frame = new LevelEditor(*document);
        frame->start();
    }

    // The document is not reset here; the next init replaces it.
    void cleanup()
    {
        delete frame;
        frame = nullptr;
        errors.reset();
        ws.reset();
    }

    // Pins the layout: the content widget (1001 × 647) is bigger than the frame after the resize
    // to 889 × 465, so both scroll bars must get a positive maximum. The pop-up menu starts
    // without auto pop-up.
    void frameScrollsWhereItsContentDoesNotFit()
    {
        QCOMPARE(LevelEditor::newest(), frame);
        QCOMPARE(frame->widget()->size(), QSize(1001, 647));
        QCOMPARE(canvas()->geometry(), QRect(72, 0, 921, 649));
        QCOMPARE(panel()->geometry(), QRect(0, 0, 65, 609));
        QVERIFY(!control<ui::PopupMenu>(frame, "PopupMenu1")->autoPopup());
        QCOMPARE(control<QAction>(frame, "N1")->text(), QStringLiteral("редактировать перемещение"));
        frame->resize(889, 465);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        QVERIFY(frame->horizontalScrollBar()->maximum() > 0);
        QVERIFY(frame->verticalScrollBar()->maximum() > 0);
    }

    // The duplicate "wide" shows that the palette keeps repeated pictures as separate entries in
    // order. Entry i's thumbnail sits at 0, 50·(i−1), is 38 × 40, and scales its picture
    // proportionally.
    void thumbnailsShowEachEntryScaledInItsSlot()
    {
        addObject(QStringLiteral("wide"), testsupport::patternPicture(137, 81));
        addObject(QStringLiteral("tall"), testsupport::patternPicture(20, 80), ws::kindActive);
        addObject(QStringLiteral("wide"), testsupport::patternPicture(137, 81));
        QCOMPARE(frame->document().palette().count(), 3);
        QCOMPARE(frame->document().palette().kinds, QStringList({ws::kindFon, ws::kindActive, ws::kindFon}));
        QCOMPARE(frame->document().palette().picturePaths[0], frame->document().palette().picturePaths[2]);
        for (int i = 1; i <= 3; ++i) {
            ui::PictureBox *thumb = thumbnail(i);
            QVERIFY(thumb);
            QCOMPARE(thumb->parentWidget(), panel());
            QCOMPARE(thumb->geometry(), QRect(0, 50 * (i - 1), 38, 40));
            QVERIFY(thumb->proportional());
            QCOMPARE(thumb->picture(), gfx::loadPicture(frame->document().palette().picturePaths[i - 1]));
        }
        QVERIFY(errors->messages.isEmpty());
    }

    // An entry whose picture cannot be read is not stored and leaves the thumbnails alone; the
    // next entry takes the place it would have had.
    void missingPictureAddsNothing()
    {
        const QString one = addObject(QStringLiteral("one"), levelfixture::solidPicture(10, 10, red));
        ui::PictureBox *first = thumbnail(1);
        const QString missing = ws->objects() + QStringLiteral("/gone.bmp");
        // addEntry must throw, with a message that names the missing path; QFAIL is reached only
        // if it returns normally.
        try {
            frame->addEntry(missing, ws::kindActive);
            QFAIL("a missing picture was added");
        } catch (const gfx::Error &e) {
            QVERIFY2(e.message().contains(missing), qPrintable(e.message()));
        }
        QCOMPARE(frame->document().palette().picturePaths, QStringList{one});
        QCOMPARE(frame->document().palette().kinds, QStringList{ws::kindFon});
        // The same thumbnail pointer shows that the failed add did not rebuild the thumbnails.
        QCOMPARE(thumbnail(1), first);
        QVERIFY(!thumbnail(2));

        const QString third = addObject(QStringLiteral("three"), solidPicture(10, 10, blue));
        QCOMPARE(frame->document().palette().picturePaths, (QStringList{one, third}));
        QCOMPARE(thumbnail(1)->picture(), gfx::loadPicture(one));
        QCOMPARE(thumbnail(2)->picture(), gfx::loadPicture(third));
        // The later entry takes slot 2, the rectangle the failed entry would have had.
        QCOMPARE(thumbnail(2)->geometry(), level::thumbnailRect(2));
        QVERIFY(!thumbnail(3));
    }

    // A full palette refuses before it reads: also an entry whose picture is missing is refused
    // as one too many.
    void twentyFirstEntryIsRefused()
    {
        const QString path = writePicture(QStringLiteral("tile"), solidPicture(8, 8, green));
        // Fills the palette to its capacity with one readable picture; the name and the thumbnail
        // checks below expect that capacity to be 20.
        for (int i = 0; i < level::paletteCapacity; ++i)
            frame->addEntry(path, ws::kindFon);
        QVERIFY_THROWS_EXCEPTION(gfx::Error, frame->addEntry(path, ws::kindActive));
        // A missing picture on a full palette must fail with "palette is full" rather than a read
        // error, showing that the count is checked before the file is read.
        const QString missing = ws->objects() + QStringLiteral("/gone.bmp");
        try {
            frame->addEntry(missing, ws::kindFon);
            QFAIL("a 21st entry was taken");
        } catch (const gfx::Error &e) {
            QVERIFY2(e.message().contains(QStringLiteral("palette is full")), qPrintable(e.message()));
        }
        QCOMPARE(frame->document().palette().count(), level::paletteCapacity);
        QVERIFY(!frame->document().palette().kinds.contains(ws::kindActive));
        QVERIFY(!frame->document().palette().picturePaths.contains(missing));
        QVERIFY(thumbnail(20));
        QVERIFY(!thumbnail(21));
    }

    // Pick bands over the bare panel: y up to 44 picks entry 1, y 45 picks nothing, y 46 starts
    // entry 2. Horizontally, x 42 still picks and x 43 does not. The right button picks like the
    // left one.
    void releaseOverThePanelPicks_data()
    {
        QTest::addColumn<QPoint>("lastPos");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("picked");
        QTest::newRow("Y 44: entry 1") << QPoint(10, 44) << int(Qt::LeftButton) << 1;
        QTest::newRow("Y 45: nothing") << QPoint(10, 45) << int(Qt::LeftButton) << 0;
        QTest::newRow("Y 46: entry 2") << QPoint(10, 46) << int(Qt::LeftButton) << 2;
        QTest::newRow("beside thumbnail 3 within the margin") << QPoint(42, 120) << int(Qt::LeftButton) << 3;
        QTest::newRow("right of the margin") << QPoint(43, 120) << int(Qt::LeftButton) << 0;
        QTest::newRow("right button picks too") << QPoint(10, 60) << int(Qt::RightButton) << 2;
    }
    void releaseOverThePanelPicks()
    {
        QFETCH(QPoint, lastPos);
        QFETCH(int, button);
        QFETCH(int, picked);
        QStringList paths;
        // The middle entry is active, so the kind check shows that the pending kind is copied from
        // the picked palette entry.
        for (const QString &name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
            paths << addObject(name, solidPicture(30, 30, red), name == QStringLiteral("b") ? ws::kindActive : ws::kindFon);
        moveOver(panel(), lastPos);
        // The release's own position does not count: only where the pointer was last seen.
        release(panel(), Qt::MouseButton(button), QPoint(60, 600));
        // Something is pending exactly when the row expects a pick.
        QCOMPARE(st().pending.pending, picked > 0);
        if (picked > 0) {
            QCOMPARE(st().pending.picturePath, paths[picked - 1]);
            QCOMPARE(st().pending.kind, frame->document().palette().kinds[picked - 1]);
        }
    }

    void releaseOnAThumbnailPicksThatThumbnail()
    {
        addObject(QStringLiteral("a"), solidPicture(30, 30, red));
        addObject(QStringLiteral("b"), solidPicture(30, 30, green));
        const QString third = addObject(QStringLiteral("c"), solidPicture(30, 30, blue));
        // Movement over a thumbnail counts as palette movement, in the panel's coordinates.
        moveOver(thumbnail(3), QPoint(10, 10));
        // Thumbnail 3 starts at y 100 in the panel, so 10, 10 on the thumbnail is recorded as 10,
        // 110 on the panel.
        QCOMPARE(st().lastPalettePos, QPoint(10, 110));
        release(thumbnail(3), Qt::LeftButton, QPoint(10, 10));
        QVERIFY(st().pending.pending);
        QCOMPARE(st().pending.picturePath, third);
    }

    // Only the second pick survives: one drop yields one placement, carrying the second picture.
    void secondPickReplacesThePendingObject()
    {
        addObject(QStringLiteral("a"), solidPicture(30, 30, red));
        const QString second = addObject(QStringLiteral("b"), solidPicture(30, 30, green));
        pick(1);
        pick(2);
        QCOMPARE(st().pending.picturePath, second);
        dropAt(QPoint(40, 40));
        QCOMPARE(frame->document().placements().size(), 1);
        QCOMPARE(frame->document().placements()[0].picturePath, second);
    }

    // Calling start again clears the pending object, so a later canvas click places nothing.
    void startClearsThePendingObject()
    {
        addObject(QStringLiteral("a"), solidPicture(30, 30, red));
        pick(1);
        frame->start();
        QVERIFY(!st().pending.pending);
        click(canvas(), QPoint(5, 5));
        QVERIFY(frame->document().placements().isEmpty());
    }

    void canvasIsBlankUntilTheFirstMoveAndBlackAfter()
    {
        // The canvas has no picture until the first movement over it; then it holds a black 921 ×
        // 649 image, the canvas's own size.
        QVERIFY(!canvas()->hasPicture());
        moveOver(canvas(), QPoint(300, 300));
        QVERIFY(canvas()->hasPicture());
        QImage black(921, 649, QImage::Format_RGB32);
        black.fill(Qt::black);
        QCOMPARE(canvas()->picture(), black);
    }

    void pickMoveClickDropsAtTheLastCanvasPosition()
    {
        const QImage picture = testsupport::patternPicture(24, 16);
        const QString path = addObject(QStringLiteral("hero"), picture, ws::kindActive);
        pick(1);
        // While pending, the picture is drawn with its top-left corner at the pointer.
        moveOver(canvas(), QPoint(100, 120));
        // The pending object follows the pointer before it is dropped.
        QCOMPARE(canvas()->picture().copy(100, 120, 24, 16), picture);
        QVERIFY(frame->document().placements().isEmpty());

        // The press and release land elsewhere; the drop uses the last movement's position.
        press(canvas(), Qt::LeftButton, QPoint(300, 200));
        release(canvas(), Qt::LeftButton, QPoint(300, 200));
        QCOMPARE(frame->document().placements().size(), 1);
        const level::Placement &p = frame->document().placements()[0];
        QCOMPARE(p.picturePath, path);
        QCOMPARE(p.kind, ws::kindActive);
        // The placement takes the last movement's position and the picture's own size (24 × 16).
        // Pending is cleared, and nothing was drawn at the press point.
        QCOMPARE(position(p), QPoint(100, 120));
        QCOMPARE(QSize(p.width, p.height), QSize(24, 16));
        QVERIFY(!st().pending.pending);
        QCOMPARE(canvas()->picture().copy(100, 120, 24, 16), picture);
        QCOMPARE(canvasPixel(300, 200), qRgb(0, 0, 0));
        QVERIFY(errors->messages.isEmpty());
    }

    void clickWithNothingPendingChangesNothing()
    {
        addObject(QStringLiteral("a"), solidPicture(30, 30, red));
        // After the drop nothing is pending, so the later click neither adds a placement nor moves
        // the existing one.
        place(1, QPoint(10, 10));
        moveOver(canvas(), QPoint(50, 50));
        click(canvas(), QPoint(50, 50));
        QCOMPARE(frame->document().placements().size(), 1);
        QCOMPARE(position(frame->document().placements()[0]), QPoint(10, 10));
    }

    // With an object pending, a press on a placed object still selects it (selected is 1-based, 0
    // meaning none), the release clears the selection, and the drop adds a second placement at 60,
    // 60. The first object stays at 50, 50. The pixels show the later placement drawn over the
    // earlier one.
    void droppingOntoAnExistingObjectMovesNothing()
    {
        addObject(QStringLiteral("under"), solidPicture(40, 40, red));
        addObject(QStringLiteral("over"), solidPicture(10, 10, blue));
        place(1, QPoint(50, 50));
        pick(2);
        moveOver(canvas(), QPoint(60, 60));
        press(canvas(), Qt::LeftButton, QPoint(60, 60));
        QCOMPARE(st().selected, 1);
        release(canvas(), Qt::LeftButton, QPoint(60, 60));
        QCOMPARE(st().selected, 0);
        QCOMPARE(frame->document().placements().size(), 2);
        QCOMPARE(position(frame->document().placements()[0]), QPoint(50, 50));
        QCOMPARE(position(frame->document().placements()[1]), QPoint(60, 60));
        QCOMPARE(canvasPixel(61, 61), blue.rgb());
        QCOMPARE(canvasPixel(51, 51), red.rgb());
    }

    // The 20 × 20 box at 10, 10 covers 10..29. Presses at 11 and 29 select it; a press with x or y
    // at 10 (the left or top edge) does not; 30 lies past the picture.
    void pressSelectsStrictlyInside_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<bool>("selected");
        QTest::newRow("11, 11") << QPoint(11, 11) << true;
        QTest::newRow("29, 29") << QPoint(29, 29) << true;
        QTest::newRow("left edge 10, 20") << QPoint(10, 20) << false;
        QTest::newRow("top edge 20, 10") << QPoint(20, 10) << false;
        QTest::newRow("30, 20 beyond the right") << QPoint(30, 20) << false;
        QTest::newRow("20, 30 beyond the bottom") << QPoint(20, 30) << false;
    }
    void pressSelectsStrictlyInside()
    {
        QFETCH(QPoint, press);
        QFETCH(bool, selected);
        addObject(QStringLiteral("box"), solidPicture(20, 20, green));
        place(1, QPoint(10, 10));
        // Qualified because the fetched variable named press hides the fixture's press function
        // here.
        levelfixture::press(canvas(), Qt::LeftButton, press);
        QCOMPARE(st().selected, selected ? 1 : 0);
    }

    // The small box is placement 1 at 30, 30 and the big one is placement 2 covering 20..69. Point
    // 35, 35 is in both, and the later placement (2) wins.
    void pressInAnOverlapSelectsTheLaterObject()
    {
        addObject(QStringLiteral("big"), solidPicture(50, 50, red));
        addObject(QStringLiteral("small"), solidPicture(20, 20, green));
        place(2, QPoint(30, 30));
        place(1, QPoint(20, 20));
        press(canvas(), Qt::LeftButton, QPoint(35, 35));
        QCOMPARE(st().selected, 2);
    }

    // Trace: the last move before the press is 15, 15, so the press point 18, 18 does not count.
    // The move to 25, 40 shifts the box by 10, 25 to 20, 35; the move to 125, 140 shifts it by
    // 100, 100 to 120, 135. After the release, further movement leaves it in place.
    void dragMovesTheObjectByThePointersDisplacement()
    {
        addObject(QStringLiteral("box"), solidPicture(20, 20, green));
        place(1, QPoint(10, 10));
        moveOver(canvas(), QPoint(15, 15));
        press(canvas(), Qt::LeftButton, QPoint(18, 18));
        moveOver(canvas(), QPoint(25, 40), Qt::LeftButton);
        moveOver(canvas(), QPoint(125, 140), Qt::LeftButton);
        release(canvas(), Qt::LeftButton, QPoint(125, 140));
        // The first displacement counts from the last movement before the press.
        QCOMPARE(position(frame->document().placements()[0]), QPoint(120, 135));
        QCOMPARE(canvasPixel(121, 136), green.rgb());
        QCOMPARE(canvasPixel(11, 11), qRgb(0, 0, 0));
        moveOver(canvas(), QPoint(300, 300));
        QCOMPARE(position(frame->document().placements()[0]), QPoint(120, 135));
    }

    // Real pointer input on the shown frame: only the left button holds the pointer to the
    // control it was pressed on.
    void rightReleaseOutsideTheCanvasKeepsTheObjectFollowing()
    {
        addObject(QStringLiteral("box"), solidPicture(20, 20, green));
        place(1, QPoint(10, 10));
        QWindow *window = showFrame();
        // This move sets the base position the first displacement after the press is measured
        // from.
        QTest::mouseMove(window, onCanvas(20, 20));
        QTest::mousePress(window, Qt::RightButton, {}, onCanvas(20, 20));
        QTest::mouseRelease(window, Qt::RightButton, {}, onCanvas(-4, 20)); // between panel and canvas
        QCOMPARE(st().selected, 1);
        QTest::mouseMove(window, onCanvas(60, 80));
        // Still selected after the outside release, the box follows the pointer: 20, 20 → 60, 80
        // is a shift of 40, 60, taking it from 10, 10 to 50, 70.
        QCOMPARE(position(frame->document().placements()[0]), QPoint(50, 70));
        QCOMPARE(canvasPixel(51, 71), green.rgb());
        // The next release over the canvas lets go.
        QTest::mouseClick(window, Qt::RightButton, {}, onCanvas(60, 80));
        QCOMPARE(st().selected, 0);
        QTest::mouseMove(window, onCanvas(90, 90));
        QCOMPARE(position(frame->document().placements()[0]), QPoint(50, 70));
    }

    // A right-button press on the canvas released over the palette picks there, and the moves
    // over the panel on the way are the panel's; a right-button press on a thumbnail released
    // over the canvas ends the selection there and picks nothing.
    void rightButtonReleaseCountsWhereThePointerIs()
    {
        // The box at 100, 100 is selected by a right press at 110, 110. Moving over the panel
        // records a palette position while the canvas position stays 110, 110, and the release at
        // 40, 60 picks entry 2 from the bands tested above.
        addObject(QStringLiteral("box"), solidPicture(20, 20, green));
        addObject(QStringLiteral("ball"), solidPicture(10, 10, red));
        place(1, QPoint(100, 100));
        QWindow *window = showFrame();
        QTest::mouseMove(window, onCanvas(110, 110));
        QTest::mousePress(window, Qt::RightButton, {}, onCanvas(110, 110));
        QCOMPARE(st().selected, 1);
        const QPoint besideBall = panel()->mapTo(frame, QPoint(40, 60));
        QTest::mouseMove(window, besideBall);
        QCOMPARE(st().lastPalettePos, QPoint(40, 60));
        QCOMPARE(st().lastCanvasPos, QPoint(110, 110));
        QTest::mouseRelease(window, Qt::RightButton, {}, besideBall);
        QVERIFY(st().pending.pending);
        QCOMPARE(st().pending.picturePath, frame->document().palette().picturePaths[1]);
        QCOMPARE(st().selected, 1); // released over the palette, not the canvas

        // Cleared by hand so the second half can show that a release over the canvas picks
        // nothing.
        st().pending.pending = false;
        const QPoint onBall = thumbnail(2)->mapTo(frame, QPoint(5, 5));
        QTest::mousePress(window, Qt::RightButton, {}, onBall);
        QTest::mouseMove(window, onCanvas(300, 300));
        QTest::mouseRelease(window, Qt::RightButton, {}, onCanvas(300, 300));
        QCOMPARE(st().selected, 0);
        QVERIFY(!st().pending.pending);
    }

    void leftReleaseOutsideTheCanvasEndsTheDrag()
    {
        addObject(QStringLiteral("box"), solidPicture(20, 20, green));
        place(1, QPoint(10, 10));
        // The left button keeps the pointer on the canvas, so the canvas still receives the
        // release at x −40 and ends the drag.
        press(canvas(), Qt::LeftButton, QPoint(20, 20));
        moveOver(canvas(), QPoint(-40, 30), Qt::LeftButton);
        release(canvas(), Qt::LeftButton, QPoint(-40, 30));
        QCOMPARE(st().selected, 0);
    }

    // Palette and canvas movements are each measured from their own last position. From the
    // palette's 40, 10 to 30, 300 is a shift of −10, 290, giving 90, 390; then +5, −10 gives 95,
    // 380. Back on the canvas, 110, 110 → 115, 105 is +5, −5, giving 100, 375.
    void palettePanelMovementJumpsTheSelectedObject()
    {
        addObject(QStringLiteral("box"), solidPicture(20, 20, green));
        place(1, QPoint(100, 100)); // the pick left the last palette position at 40, 10
        QWindow *window = showFrame();
        QTest::mouseMove(window, onCanvas(110, 110));
        QTest::mousePress(window, Qt::RightButton, {}, onCanvas(110, 110));
        QTest::mouseRelease(window, Qt::RightButton, {}, onCanvas(-4, 110)); // outside the canvas
        const QImage before = canvas()->picture();

        QTest::mouseMove(window, panel()->mapTo(frame, QPoint(30, 300)));
        QCOMPARE(position(frame->document().placements()[0]), QPoint(90, 390));
        QCOMPARE(canvas()->picture(), before); // no redraw over the panel
        QTest::mouseMove(window, panel()->mapTo(frame, QPoint(35, 290)));
        QCOMPARE(position(frame->document().placements()[0]), QPoint(95, 380));

        QTest::mouseMove(window, onCanvas(115, 105));
        QCOMPARE(position(frame->document().placements()[0]), QPoint(100, 375));
        QCOMPARE(canvasPixel(101, 376), green.rgb());
    }

    // The 20 × 20 box at 10, 10 ends at 29, so the press at 45, 35 misses. After the file becomes
    // 40 × 30, the next redraw reloads the picture and updates the placement's size, and the same
    // press then hits.
    void replacedPictureChangesLookAndHitSizeAtTheNextRedraw()
    {
        const QString path = addObject(QStringLiteral("box"), solidPicture(20, 20, green));
        place(1, QPoint(10, 10));
        press(canvas(), Qt::LeftButton, QPoint(45, 35));
        QCOMPARE(st().selected, 0);

        gfx::saveBmp(solidPicture(40, 30, blue), path);
        moveOver(canvas(), QPoint(200, 200));
        QCOMPARE(QSize(frame->document().placements()[0].width, frame->document().placements()[0].height), QSize(40, 30));
        QCOMPARE(canvasPixel(48, 38), blue.rgb());
        press(canvas(), Qt::LeftButton, QPoint(45, 35));
        QCOMPARE(st().selected, 1);
    }

    // The active object covers 10..29 and the later background covers 25..44. Point 27, 27 lies in
    // both, and the later background is chosen, so the menu is available but without the movement
    // item.
    void pressDecidesWhetherThePopupIsAvailable_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("movement"); // whether the menu offers the movement item
        // An active object at 10, 10 and a background over part of it at 25, 25.
        QTest::newRow("inside the active object") << QPoint(15, 15) << true << true;
        QTest::newRow("active object's edge") << QPoint(10, 15) << false << false;
        QTest::newRow("background on top") << QPoint(27, 27) << true << false;
        QTest::newRow("bare canvas") << QPoint(300, 300) << false << false;
    }
    void pressDecidesWhetherThePopupIsAvailable()
    {
        QFETCH(QPoint, press);
        QFETCH(bool, available);
        QFETCH(bool, movement);
        addObject(QStringLiteral("hero"), solidPicture(20, 20, red), ws::kindActive);
        addObject(QStringLiteral("ground"), solidPicture(20, 20, green), ws::kindFon);
        place(1, QPoint(10, 10));
        place(2, QPoint(25, 25));
        // A previous press on the active object must not leave the menu available.
        levelfixture::press(canvas(), Qt::RightButton, QPoint(12, 12));
        QVERIFY(control<ui::PopupMenu>(frame, "PopupMenu1")->autoPopup());
        levelfixture::press(canvas(), Qt::RightButton, press);
        QCOMPARE(control<ui::PopupMenu>(frame, "PopupMenu1")->autoPopup(), available);
        if (available)
            QCOMPARE(control<QAction>(frame, "N1")->isVisible(), movement);
    }

    // A real right click through the window: the menu opens over a placed object, and over an
    // active object its movement item opens the movement-type chooser.
    void rightClickOpensThePopupOnPlacedObjects()
    {
        // Real right clicks through the shown window: over the background the menu opens without
        // N1, on bare canvas it stays closed, and over the active object N1 is shown.
        addObject(QStringLiteral("hero"), solidPicture(20, 20, red), ws::kindActive);
        addObject(QStringLiteral("ground"), solidPicture(20, 20, green), ws::kindFon);
        place(1, QPoint(10, 10));
        place(2, QPoint(100, 100));
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        QWindow *window = frame->windowHandle();
        const auto rightClick = [&](QPoint onCanvas) {
            const QPoint at = canvas()->mapTo(frame, onCanvas);
            QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, at);
            QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, at);
        };

        rightClick(QPoint(110, 110));
        QTRY_VERIFY(control<ui::PopupMenu>(frame, "PopupMenu1")->isVisible());
        QVERIFY(!control<QAction>(frame, "N1")->isVisible());
        control<ui::PopupMenu>(frame, "PopupMenu1")->close();
        rightClick(QPoint(300, 300));
        QVERIFY(!control<ui::PopupMenu>(frame, "PopupMenu1")->isVisible());

        rightClick(QPoint(15, 15));
        QTRY_VERIFY(control<ui::PopupMenu>(frame, "PopupMenu1")->isVisible());
        QVERIFY(control<QAction>(frame, "N1")->isVisible());
        bool chooserOpened = false;
        // Registered before the trigger because the chooser runs modally inside it; clicking
        // BitBtn1 closes the chooser so the trigger can return.
        whenModalOf<MovementTypeChooser>([&](MovementTypeChooser *chooser) {
            chooserOpened = chooser == MovementTypeChooser::newest();
            control<QPushButton>(chooser, "BitBtn1")->click();
        });
        control<QAction>(frame, "N1")->trigger();
        QVERIFY(chooserOpened);
        control<ui::PopupMenu>(frame, "PopupMenu1")->close();
    }

    void hundredAndFirstDropIsRefused()
    {
        const QString path = addObject(QStringLiteral("dot"), solidPicture(4, 4, red));
        // Fills the placement list to its capacity, one 4 × 4 dot every 5 pixels along y 300.
        for (int j = 0; j < level::placementCapacity; ++j)
            place(1, QPoint(j * 5, 300));
        QCOMPARE(frame->document().placements().size(), level::placementCapacity);
        QVERIFY(errors->messages.isEmpty());
        pick(1);
        // The extra drop reports one error and adds nothing, and the object stays pending with its
        // path, so it can still be dropped later.
        dropAt(QPoint(600, 600));
        QCOMPARE(errors->messages.size(), 1);
        QCOMPARE(frame->document().placements().size(), level::placementCapacity);
        QVERIFY(st().pending.pending);
        QCOMPARE(st().pending.picturePath, path);
    }

    // A placed picture removed or spoilt after the drop: every handler run that redraws stops
    // at it with one message, the list stays whole, and restoring the file heals the canvas.
    void brokenPlacedPictureReportsOncePerRedraw_data()
    {
        QTest::addColumn<bool>("garbage");
        QTest::newRow("deleted") << false;
        QTest::newRow("replaced by garbage") << true;
    }
    // Three objects sit at x 10, 50 and 90, and the middle one's file is removed or replaced by
    // bytes that are not a picture. The drag from 15, 15 to 18, 15 in three steps moves the good
    // box to 13, 10. The canvas run produces four messages, each naming the bad path, and each
    // redraw stops at the bad object, so the object after it stays black. Restoring the file lets
    // the next movement draw everything without a new message.
    void brokenPlacedPictureReportsOncePerRedraw()
    {
        QFETCH(bool, garbage);
        addObject(QStringLiteral("good"), solidPicture(20, 20, green));
        const QString badPath = addObject(QStringLiteral("bad"), solidPicture(20, 20, blue));
        addObject(QStringLiteral("late"), solidPicture(20, 20, red));
        place(1, QPoint(10, 10));
        place(2, QPoint(50, 10));
        place(3, QPoint(90, 10));
        const QImage saved = gfx::loadPicture(badPath);
        QVERIFY(QFile::remove(badPath));
        if (garbage)
            QVERIFY(testsupport::writeFile(badPath, QByteArray("not a picture at all")));

        // Dragging the good object across the canvas.
        moveOver(canvas(), QPoint(15, 15));
        press(canvas(), Qt::LeftButton, QPoint(15, 15));
        for (int step = 1; step <= 3; ++step)
            moveOver(canvas(), QPoint(15 + step, 15), Qt::LeftButton);
        release(canvas(), Qt::LeftButton, QPoint(18, 15));
        QCOMPARE(errors->messages.size(), 4);
        for (const QString &message : std::as_const(errors->messages))
            QVERIFY2(message.contains(badPath), qPrintable(message));
        QCOMPARE(frame->document().placements().size(), 3);
        QCOMPARE(position(frame->document().placements()[0]), QPoint(13, 10));
        QCOMPARE(frame->document().placements()[1].picturePath, badPath);
        QCOMPARE(canvasPixel(14, 11), green.rgb());
        QCOMPARE(canvasPixel(91, 11), qRgb(0, 0, 0)); // the redraw stopped before the last object

        gfx::saveBmp(saved, badPath);
        moveOver(canvas(), QPoint(200, 200));
        QCOMPARE(errors->messages.size(), 4);
        QCOMPARE(canvasPixel(51, 11), blue.rgb());
        QCOMPARE(canvasPixel(91, 11), red.rgb());
    }

    // With the first picture gone, the canvas movement and the drop each report once. The drop
    // leaves two placements and keeps the object pending. Once the file is back, a click drops
    // again, giving three placements, and clears pending.
    void failedRedrawOfADropKeepsTheObjectPending()
    {
        const QString first = addObject(QStringLiteral("first"), solidPicture(20, 20, green));
        addObject(QStringLiteral("second"), solidPicture(20, 20, blue));
        place(1, QPoint(10, 10));
        const QImage saved = gfx::loadPicture(first);
        QVERIFY(QFile::remove(first));
        pick(2);
        dropAt(QPoint(60, 60));
        QCOMPARE(errors->messages.size(), 2); // the movement and the drop, one each
        QCOMPARE(frame->document().placements().size(), 2);
        QVERIFY(st().pending.pending);

        gfx::saveBmp(saved, first);
        click(canvas(), QPoint(60, 60));
        QCOMPARE(errors->messages.size(), 2);
        QCOMPARE(frame->document().placements().size(), 3);
        QVERIFY(!st().pending.pending);
    }

    // The pending picture is removed after the pick, so the first movement reports it once and
    // draws nothing at the pointer.
    void unreadablePendingPictureReportsOnce()
    {
        const QString path = addObject(QStringLiteral("ghost"), solidPicture(20, 20, green));
        pick(1);
        QVERIFY(QFile::remove(path));
        moveOver(canvas(), QPoint(40, 40));
        QCOMPARE(errors->messages.size(), 1);
        QVERIFY(errors->messages[0].contains(path));
        QCOMPARE(canvasPixel(41, 41), qRgb(0, 0, 0));
    }

    // The whole road: a background object and an active object written as the creators write
    // them, loaded, picked, dropped and dragged; the pop-up on the active one reaches the key
    // chooser.
    void backgroundAndActiveObjectRoad()
    {
        // The writers resolve the workspace through this accessor; it is reset afterwards so that
        // later code does not keep seeing the temporary folder.
        ws::setWorkingDirectoryAccessor([dir = ws->path()] { return dir; });
        const QImage background = testsupport::patternPicture(300, 120);
        ws::writeBackgroundObject(QStringLiteral("meadow"), background);
        const QImage strip = testsupport::patternPicture(64, 16);
        QStringList entries;
        for (int i = 0; i < ws::sequenceEntryCount; ++i)
            entries << QStringLiteral("0");
        ws::writeActiveObject(QStringLiteral("hero"), 4, 2, entries, strip,
                              [&] { return strip.copy(16, 0, 16, 16); });
        ws::setWorkingDirectoryAccessor(nullptr);

        // Each palette entry takes the picture path beside the object file and the kind stored in
        // that file.
        for (const QString &name : {QStringLiteral("meadow"), QStringLiteral("hero")}) {
            const QString objectFile = ws->objects() + QLatin1Char('/') + name + QStringLiteral(".bvt");
            frame->addEntry(ws::siblingPath(objectFile, ws::Sibling::Picture), ws::readObjectKind(objectFile));
        }
        QCOMPARE(frame->document().palette().kinds, QStringList({ws::kindFon, ws::kindActive}));

        // The meadow (300 × 120) goes at 0, 0 and the hero at 200, 200. Dragging from the last
        // move 205, 205 to 55, 45 shifts the hero by −150, −160, to 50, 40.
        place(1, QPoint(0, 0));
        place(2, QPoint(200, 200));
        QCOMPARE(canvas()->picture().copy(0, 0, 300, 120), background);
        QCOMPARE(canvas()->picture().copy(200, 200, 16, 16), strip.copy(16, 0, 16, 16));

        // Drag the hero onto the meadow.
        moveOver(canvas(), QPoint(205, 205));
        press(canvas(), Qt::LeftButton, QPoint(205, 205));
        moveOver(canvas(), QPoint(55, 45), Qt::LeftButton);
        release(canvas(), Qt::LeftButton, QPoint(55, 45));
        QCOMPARE(position(frame->document().placements()[1]), QPoint(50, 40));
        QCOMPARE(canvas()->picture().copy(50, 40, 16, 16), strip.copy(16, 0, 16, 16));

        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        // 58, 48 lies on both objects; the hero was placed later, so it is selected and the menu
        // offers N1.
        const QPoint onHero = canvas()->mapTo(frame, QPoint(58, 48));
        QTest::mousePress(frame->windowHandle(), Qt::RightButton, Qt::NoModifier, onHero);
        QTest::mouseRelease(frame->windowHandle(), Qt::RightButton, Qt::NoModifier, onHero);
        QTRY_VERIFY(control<ui::PopupMenu>(frame, "PopupMenu1")->isVisible());

        QString shownKey;
        bool chooserClosed = false;
        // Each handler is registered before the dialog that opens the next one, because every
        // dialog runs modally inside the previous step. Clicking SpeedButton19 in the key chooser
        // is expected to leave Edit1 reading "enter".
        whenModalOf<MovementTypeChooser>([&](MovementTypeChooser *chooser) {
            whenModalOf<KeyControlSettings>([&](KeyControlSettings *settings) {
                whenModalOf<KeyChooser>([](KeyChooser *keys) { control<ui::SpeedButton>(keys, "SpeedButton19")->click(); });
                QTest::mouseClick(control<QLineEdit>(settings, "Edit1"), Qt::LeftButton);
                shownKey = control<QLineEdit>(settings, "Edit1")->text();
                control<ui::SpeedButton>(settings, "SpeedButton1")->click();
            });
            control<ui::SpeedButton>(chooser, "sbContrKlav")->click();
            chooserClosed = !chooser->isVisible();
        });
        control<QAction>(frame, "N1")->trigger();
        control<ui::PopupMenu>(frame, "PopupMenu1")->close();
        QCOMPARE(shownKey, QStringLiteral("enter"));
        QVERIFY(chooserClosed);
        QVERIFY(errors->messages.isEmpty());
    }
};

// QTEST_MAIN provides the application and main; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(TestLevelEditor)
#include "test_leveleditor.moc"
