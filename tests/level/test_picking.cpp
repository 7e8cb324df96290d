// Picking from the palette along real pointer paths, cancelling a carried object with Esc, and
// deleting placed objects with Delete, Backspace and the canvas's pop-up.
#include "graphics/pictures.h"
#include "level/model/leveldocument.h"
#include "level/leveleditor.h"
#include "level/model/levelrender.h"
#include "level/model/levelstate.h"
#include "levelfixture.h"
#include "support/testsupport.h"
#include "widgets/picturebox.h"
#include "widgets/popupmenu.h"
#include "workspace/objectfiles.h"

#include <QTest>
#include <QUndoStack>

#include <memory>

using namespace levelfixture;
using testsupport::control;

namespace {
// Each palette picture is one solid colour, so a pixel's colour tells which picture is drawn
// there: entry 1 is red, 2 green and 3 blue.
const QColor red(200, 0, 0);
const QColor green(0, 180, 0);
const QColor blue(0, 0, 220);

// Shorthand for the editor state, which is global and outlives each editor; that is why init calls
// level::resetEditorState().
level::EditorState &st()
{
    return level::editorState();
}
} // namespace

// Each test gets a fresh workspace, document and editor with three palette entries. frame is a raw
// pointer deleted in cleanup, before the next init replaces the document it was built on.
class TestPicking : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TempWorkspace> ws;
    std::unique_ptr<testsupport::ErrorRecorder> errors;
    std::unique_ptr<level::LevelDocument> document;
    LevelEditor *frame = nullptr;
    QStringList paths; // the palette's three pictures: red, green, blue

    ui::PictureBox *canvas() const { return control<ui::PictureBox>(frame, "ImPositionObjects"); }
    QWidget *panel() const { return control<QWidget>(frame, "pnObjectsList"); }
    // Entries count from 1, as paths[picked - 1] shows; the newest control with that name is
    // taken.
    ui::PictureBox *thumbnail(int entry) const
    {
        return testsupport::newestControl<ui::PictureBox>(frame, QStringLiteral("thumbnail%1").arg(entry));
    }
    // "panel", "canvas" or "thumbN".
    QWidget *target(const QString &name) const
    {
        if (name == QLatin1String("panel"))
            return panel();
        if (name == QLatin1String("canvas"))
            return canvas();
        return thumbnail(name.mid(5).toInt());
    }

    // Picking happens on a release over a thumbnail; no press is sent.
    void pick(int entry)
    {
        moveOver(thumbnail(entry), QPoint(10, 10));
        release(thumbnail(entry), Qt::LeftButton, QPoint(10, 10));
    }
    // Moving over the canvas first makes the carried picture follow the pointer to `at` before the
    // click drops it there.
    void place(int entry, QPoint at)
    {
        pick(entry);
        moveOver(canvas(), at);
        click(canvas(), at);
    }
    // The canvas as a redraw of the placed objects alone shows it.
    QImage levelAlone() const
    {
        QImage expected(canvas()->picture().size(), canvas()->picture().format());
        QList<level::Placement> placed = frame->document().placements();
        level::redrawLevel(expected, placed);
        return expected;
    }

private slots:
    void init()
    {
        level::resetEditorState();
        ws = std::make_unique<testsupport::TempWorkspace>();
        errors = std::make_unique<testsupport::ErrorRecorder>();
        document = std::make_unique<level::LevelDocument>();
        frame = new LevelEditor(*document);
        frame->start();
        paths.clear();
        const QList<QColor> colours{red, green, blue};
        for (int i = 0; i < 3; ++i) {
            const QString path = ws->objects() + QStringLiteral("/object%1.bmp").arg(i + 1);
            gfx::saveBmp(solidPicture(30, 30, colours[i]), path);
            // Entry 2 (green) is an active kind, and entries 1 and 3 are backgrounds; each file is
            // 30 by 30.
            frame->addEntry(path, i == 1 ? ws::kindActive : ws::kindFon);
            paths << path;
        }
    }

    void cleanup()
    {
        delete frame;
        frame = nullptr;
        // Any recorded error fails the test, listing every message.
        QVERIFY2(errors->messages.isEmpty(), qPrintable(errors->messages.join(QLatin1Char('\n'))));
        errors.reset();
        ws.reset();
    }

    // A path is a list of "target x,y" movements; the release comes where the last one ended.
    void pointerPaths_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<int>("picked"); // 0 for none

        const auto path = [](const char *text) { return QString::fromUtf8(text).split(QLatin1Char(';')); };
        QTest::newRow("onto thumbnail 2 from the bare panel") << path("panel 50,70;thumb2 10,10") << 2;
        QTest::newRow("onto thumbnail 3 from the bare panel far below") << path("panel 30,500;thumb3 37,39") << 3;
        QTest::newRow("onto thumbnail 1 across the panel's left edge") << path("thumb1 0,20;thumb1 4,20") << 1;
        QTest::newRow("onto thumbnail 1 across the panel's top edge") << path("thumb1 20,0") << 1;
        QTest::newRow("onto thumbnail 2 across the panel's left edge") << path("thumb2 0,10") << 2;
        QTest::newRow("onto thumbnail 3 from the canvas") << path("canvas 300,100;thumb3 5,5") << 3;
        QTest::newRow("from one thumbnail onto the next") << path("thumb1 10,10;thumb2 10,30") << 2;
        // Thumbnail 2's point (10, 10) lies at (10, 60) on the panel, so panel (10, 45) falls in
        // the gap above it and picks nothing.
        QTest::newRow("along the gap below thumbnail 1") << path("thumb1 10,39;panel 10,45") << 0;
        QTest::newRow("along the gap, from thumbnail 2 up") << path("thumb2 10,0;panel 10,45;panel 30,45") << 0;
        // Panel x 42 still counts as thumbnail 2's margin; x 43, level with thumbnail 3, does not.
        QTest::newRow("off a thumbnail into the margin beside it") << path("thumb2 37,20;panel 42,70") << 2;
        QTest::newRow("off a thumbnail beyond its margin") << path("thumb3 37,20;panel 43,120") << 0;
    }
    void pointerPaths()
    {
        QFETCH(QStringList, path);
        QFETCH(int, picked);
        QWidget *last = nullptr;
        QPoint at;
        // Each step moves the pointer onto a widget, at a point in that widget's own coordinates.
        // The release uses the last widget and point, and no press comes before it.
        for (const QString &step : path) {
            const QStringList words = step.split(QLatin1Char(' '));
            const QStringList xy = words[1].split(QLatin1Char(','));
            last = target(words[0]);
            at = QPoint(xy[0].toInt(), xy[1].toInt());
            moveOver(last, at);
        }
        release(last, Qt::LeftButton, at);
        // Something is carried exactly when a thumbnail was picked, and it is that entry's
        // picture.
        QCOMPARE(st().pending.pending, picked > 0);
        if (picked > 0)
            QCOMPARE(st().pending.picturePath, paths[picked - 1]);
    }

    // A placed object still selected (its right button released off the canvas) follows the
    // pointer over the thumbnails as over the bare panel.
    void selectedObjectFollowsOverThumbnails()
    {
        // The object is placed at (100, 100) and selected by a right press at (110, 110) inside
        // it; selected then reads 1.
        place(1, QPoint(100, 100));
        press(canvas(), Qt::RightButton, QPoint(110, 110));
        QCOMPARE(st().selected, 1);
        moveOver(panel(), QPoint(50, 20));
        // The pick left the last palette position at (10, 10).
        QCOMPARE(QPoint(frame->document().placements()[0].x, frame->document().placements()[0].y), QPoint(140, 110));
        moveOver(thumbnail(2), QPoint(10, 10)); // (10, 60) on the panel
        // From panel (50, 20) to (10, 60) is a move of (-40, 40), so (140, 110) becomes (100,
        // 150).
        QCOMPARE(QPoint(frame->document().placements()[0].x, frame->document().placements()[0].y), QPoint(100, 150));
        moveOver(thumbnail(3), QPoint(20, 5)); // (20, 105) on the panel
        // From panel (10, 60) to (20, 105) is a move of (10, 45), so the object goes to (110,
        // 195).
        QCOMPARE(QPoint(frame->document().placements()[0].x, frame->document().placements()[0].y), QPoint(110, 195));
    }

    void escapeCancelsTheCarriedObject()
    {
        place(1, QPoint(10, 10));
        pick(3);
        moveOver(canvas(), QPoint(200, 150));
        // The 30 by 30 blue picture is drawn at the pointer, so (205, 155), just right of and
        // below it, is blue while the picture is carried.
        QCOMPARE(canvas()->picture().pixel(205, 155), blue.rgb());
        QTest::keyClick(canvas(), Qt::Key_Escape);
        QVERIFY(!st().pending.pending);
        // The picture that followed the pointer is gone; the level is as it was.
        QCOMPARE(canvas()->picture(), levelAlone());
        // A click where the picture was carried drops nothing: the level keeps one placement and
        // one undo step, the first placement's.
        click(canvas(), QPoint(200, 150));
        QCOMPARE(frame->document().placements().size(), 1);
        QCOMPARE(frame->document().history().count(), 1);
    }

    void escapeWithNothingCarriedChangesNothing()
    {
        place(1, QPoint(10, 10));
        const QImage before = canvas()->picture();
        QTest::keyClick(canvas(), Qt::Key_Escape);
        QCOMPARE(canvas()->picture(), before);
        QCOMPARE(frame->document().placements().size(), 1);
    }

    void popupOffersDeletionAndOrderAfterMovement()
    {
        // The actions are listed by object name and text, in menu order; the deletion item comes
        // right after N1.
        const auto *menu = control<ui::PopupMenu>(frame, "PopupMenu1");
        QStringList items;
        for (const QAction *action : menu->actions())
            items << action->objectName() + QLatin1Char(' ') + action->text();
        QCOMPARE(items, (QStringList{QStringLiteral("N1 редактировать перемещение"), QStringLiteral("actDeleteObject удалить объект"),
                                     QStringLiteral("actBringToFront на передний план"),
                                     QStringLiteral("actSendToBack на задний план")}));
    }

    // How the pressed object is deleted: by a key, or by the pop-up opened on it.
    void deletion_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Delete") << "Delete";
        QTest::newRow("Backspace") << "Backspace";
        QTest::newRow("pop-up") << "pop-up";
    }
    void deletion()
    {
        QFETCH(QString, how);
        // Three green 30 by 30 objects: the one at (10, 10) covers up to 39 and the one at (20,
        // 20) up to 49, so (45, 45) hits only the middle one.
        place(2, QPoint(10, 10));
        place(2, QPoint(20, 20));
        place(2, QPoint(200, 200));
        const QImage placedAll = canvas()->picture();
        // The right button presses the middle object, beside the first.
        press(canvas(), Qt::RightButton, QPoint(45, 45));
        QVERIFY(control<ui::PopupMenu>(frame, "PopupMenu1")->autoPopup());
        release(canvas(), Qt::RightButton, QPoint(45, 45));
        if (how == QLatin1String("pop-up"))
            control<QAction>(frame, "actDeleteObject")->trigger();
        else
            QTest::keyClick(canvas(), how == QLatin1String("Delete") ? Qt::Key_Delete : Qt::Key_Backspace);

        // The middle object is gone, and the others keep their order and places.
        QCOMPARE(frame->document().placements().size(), 2);
        QCOMPARE(QPoint(frame->document().placements()[0].x, frame->document().placements()[0].y), QPoint(10, 10));
        QCOMPARE(QPoint(frame->document().placements()[1].x, frame->document().placements()[1].y), QPoint(200, 200));
        QCOMPARE(canvas()->picture(), levelAlone());
        // Where only the middle object was, the canvas is now black.
        QCOMPARE(canvas()->picture().pixel(45, 45), qRgb(0, 0, 0));
        QCOMPARE(frame->document().history().undoText(), QStringLiteral("удаление"));
        // Three placements and the deletion make four undo steps, the last one named "удаление".
        QCOMPARE(frame->document().history().count(), 4);

        // A second key press finds no pressed object: the deleted one was it.
        QTest::keyClick(canvas(), Qt::Key_Delete);
        QCOMPARE(frame->document().placements().size(), 2);

        // Undo puts the object back at index 1 and restores the canvas as it was before the
        // deletion; redo deletes it again.
        frame->undo();
        QCOMPARE(frame->document().placements().size(), 3);
        QCOMPARE(QPoint(frame->document().placements()[1].x, frame->document().placements()[1].y), QPoint(20, 20));
        QCOMPARE(canvas()->picture(), placedAll);
        frame->redo();
        QCOMPARE(frame->document().placements().size(), 2);
        QCOMPARE(canvas()->picture(), levelAlone());
    }

    void deletionDuringADragKeepsTheDragAsAStep()
    {
        // Delete arrives while the left button is still held after a move, and the release that
        // follows adds no step.
        place(1, QPoint(10, 10));
        press(canvas(), Qt::LeftButton, QPoint(15, 15));
        moveOver(canvas(), QPoint(40, 40), Qt::LeftButton);
        QTest::keyClick(canvas(), Qt::Key_Delete);
        release(canvas(), Qt::LeftButton, QPoint(40, 40));
        QVERIFY(frame->document().placements().isEmpty());
        // Three steps: the placement, the drag to (40, 40) and the deletion. Undoing them in turn
        // restores the object at (40, 40), then at (10, 10).
        QCOMPARE(frame->document().history().count(), 3);
        frame->undo();
        QCOMPARE(QPoint(frame->document().placements()[0].x, frame->document().placements()[0].y), QPoint(40, 40));
        frame->undo();
        QCOMPARE(QPoint(frame->document().placements()[0].x, frame->document().placements()[0].y), QPoint(10, 10));
    }
};

QTEST_MAIN(TestPicking)
#include "test_picking.moc"
