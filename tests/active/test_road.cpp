// The active object's road through the real windows, headless, as a designer takes it: from the
// main window's "создать объект" through the creator to the level editor's palette, canvas and
// pop-up. Every window and control is found by its name only.
#include "app/mainwindow.h"
#include "graphics/canvas.h"
#include "graphics/pictures.h"
#include "sample/samplegen.h"
#include "support/testsupport.h"
#include "widgets/labelededit.h"
#include "widgets/picturebox.h"
#include "widgets/popupmenu.h"
#include "widgets/speedbutton.h"
#include "widgets/spinedit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <QWindow>

#include <memory>

using testsupport::CurrentDirectory;
using testsupport::control;
using testsupport::ErrorRecorder;
using testsupport::TempWorkspace;
using testsupport::whenModal;

namespace {

// Hands back the widget only when it is a dialog with that object name, and null for any other
// modal window, so the caller's QVERIFY stops on an unexpected one.
QDialog *dialogNamed(QWidget *widget, const char *formName)
{
    auto *dialog = qobject_cast<QDialog *>(widget);
    return dialog && dialog->objectName() == QLatin1String(formName) ? dialog : nullptr;
}

// Clicks a slot picture and answers the prompt with `number`, by "Да" or by the close box.
void enterFrame(QWidget *creator, int slot, const QString &number, bool closeBox)
{
    // The handler is set up before the click below that opens the prompt, and it captures by value
    // so it needs nothing from this frame.
    whenModal([=](QWidget *widget) {
        QDialog *prompt = dialogNamed(widget, "fmNumberCadre");
        QVERIFY(prompt);
        auto *edit = control<ui::SpinEdit>(prompt, "seNumberCadre");
        // Each prompt starts at "0"; selecting everything first makes the typed number replace
        // that 0 instead of joining it.
        QCOMPARE(edit->text(), QStringLiteral("0"));
        edit->selectAll();
        QTest::keyClicks(edit, number);
        // The close-box path must keep the typed number as well: slot 4's picture, checked after
        // the run, shows frame 7 although "Да" was never pressed.
        if (closeBox)
            prompt->close();
        else
            QTest::mouseClick(control<ui::SpeedButton>(prompt, "SpeedButton1"), Qt::LeftButton);
    });
    // (28, 28) is the middle of a 57 by 57 slot picture, the size that slotShowing builds.
    QTest::mouseClick(control<ui::PictureBox>(creator, QStringLiteral("slotPicture%1").arg(slot)), Qt::LeftButton,
                      {}, QPoint(28, 28));
}

// Opens the drop-down list and clicks the item with the mouse.
void chooseKindWithMouse(QComboBox *list, int item)
{
    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView *view = list->view();
    // The list opens asynchronously, so this waits for the pop-up view to show before its geometry
    // is read.
    QTRY_VERIFY(view->isVisible());
    // The list ignores a release that follows its opening within a double-click interval.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // The item's rectangle is in viewport coordinates, so the click goes to the viewport rather
    // than to the view or the combo box.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(item, 0)).center());
    QTRY_VERIFY(!view->isVisible());
}

// The picture a slot must show: frame `frame`, counted from 1, stretched over a white 57 by 57
// square. Frame 3 of 10-pixel frames takes columns 20 to 29.
QImage slotShowing(const QImage &strip, int frameWidth, int frame)
{
    QImage slot = gfx::whitePicture(57, 57);
    gfx::Canvas(slot).StretchDraw(slot.rect(), strip, QRect((frame - 1) * frameWidth, 0, frameWidth, strip.height()));
    return slot;
}

} // namespace

class ActiveRoadTest : public QObject {
    Q_OBJECT

private slots:
    void activeObjectFromCreatorToLevel()
    {
        TempWorkspace work;
        sample::createSampleWorkspace(work.path());
        CurrentDirectory cd(work.path());
        // A 160-pixel strip cut into 16 frames gives the 10-pixel frames that slotShowing is given
        // below, and the "16" read back from the object file.
        const QImage strip = testsupport::patternPicture(160, 20);
        gfx::saveBmp(strip, work.file(QStringLiteral("images/herostrip.bmp")));

        ErrorRecorder errors;
        auto form = std::make_unique<MainWindow>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));

        // The flags are set inside the handlers and checked only after the outer click returns,
        // because a failing QVERIFY in a lambda leaves just that lambda.
        bool chooserSeen = false, creatorSeen = false, creatorClosed = false;
        QImage slot2, slot4AfterMovement;
        // The handlers nest: the chooser's handler arms the creator's handler before it clicks
        // sbActiveCreate, which opens the creator from inside the chooser.
        whenModal([&](QWidget *chooserWidget) {
            QDialog *chooser = dialogNamed(chooserWidget, "FmNewObject");
            QVERIFY(chooser);
            chooserSeen = true;
            whenModal([&](QWidget *creatorWidget) {
                QDialog *creator = dialogNamed(creatorWidget, "fmCreateActive");
                QVERIFY(creator);
                creatorSeen = true;
                // The file dialog's answer has to be arranged before the click that asks for a
                // file.
                testsupport::answerFileDialog(work.file(QStringLiteral("images/herostrip.bmp")));
                QTest::mouseClick(control<ui::SpeedButton>(creator, "sbLoadImage"), Qt::LeftButton);
                QCOMPARE(control<ui::PictureBox>(creator, "imSourse")->picture(), strip);

                auto *picker = control<ui::PictureBox>(creator, "imCourse");
                // The direction is chosen first, so both frame entries below are stored under
                // "up". The later click on "right" comes after them and changes neither.
                QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(68, 30)); // up
                auto *kinds = control<QComboBox>(creator, "cbAnimation");
                kinds->setFocus();
                // Two steps down from the first kind reach "Атака"; "Перемещение" is item 1, one
                // step down.
                QTest::keyClick(kinds, Qt::Key_Down);
                QTest::keyClick(kinds, Qt::Key_Down);
                QCOMPARE(kinds->currentText(), QStringLiteral("Атака"));
                enterFrame(creator, 2, QStringLiteral("3"), false);
                slot2 = control<ui::PictureBox>(creator, "slotPicture2")->picture();

                chooseKindWithMouse(kinds, 1);
                QCOMPARE(kinds->currentText(), QStringLiteral("Перемещение"));
                enterFrame(creator, 4, QStringLiteral("7"), true);
                slot4AfterMovement = control<ui::PictureBox>(creator, "slotPicture4")->picture();
                QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(130, 70)); // right

                auto *name = control<ui::LabeledEdit>(creator, "leNameOdject");
                name->selectAll();
                // The name is typed with spaces around it, yet the files are read back as
                // objects/hero.*, so the spaces must not reach the file names.
                QTest::keyClicks(name, QStringLiteral(" hero "));
                QTest::mouseClick(control<ui::SpeedButton>(creator, "SpeedButton1"), Qt::LeftButton);
                // "SpeedButton1" both saves and closes; a creator still visible here means the
                // save did not go through.
                creatorClosed = !creator->isVisible();
            });
            QTest::mouseClick(control<ui::SpeedButton>(chooser, "sbActiveCreate"), Qt::LeftButton);
            chooser->close();
        });
        QTest::mouseClick(control<ui::SpeedButton>(form.get(), "SpeedButton4"), Qt::LeftButton);
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(QLatin1Char('\n'))));
        QVERIFY(chooserSeen && creatorSeen && creatorClosed);
        QCOMPARE(slot2, slotShowing(strip, 10, 3));
        QCOMPARE(slot4AfterMovement, slotShowing(strip, 10, 7));

        // Slot 2, up, "Атака" is line 26; slot 4, up, "Перемещение" is line 4 + 48 + 4 + 1 = 57.
        QStringList lines = QString::fromUtf8(testsupport::readFile(work.file(QStringLiteral("objects/hero.bvt"))))
                                .split(QStringLiteral("\r\n"));
        // 99 lines, each ending in CRLF, split into 100 pieces; the last piece is the empty text
        // after the final CRLF.
        QCOMPARE(lines.size(), 100);
        QCOMPARE(lines.takeLast(), QString());
        QCOMPARE(lines.mid(0, 3), (QStringList{QStringLiteral("active"), QStringLiteral("16"), QStringLiteral("5")}));
        for (int line = 4; line <= 99; ++line) {
            const QString expected = line == 26 ? QStringLiteral("3") : line == 57 ? QStringLiteral("7") : QStringLiteral("0");
            QCOMPARE(lines[line - 1], expected);
        }
        // Main frame 5 of 10-pixel frames begins at column 40.
        const QImage mainFrame = strip.copy(40, 0, 10, 20);
        QCOMPARE(gfx::loadPicture(work.file(QStringLiteral("objects/hero.bmp"))), mainFrame);
        QCOMPARE(gfx::loadPicture(work.file(QStringLiteral("objects/hero1.bmp"))), strip);

        // "загрузить" puts the object into the level editor's palette.
        QTest::mouseClick(control<ui::SpeedButton>(form.get(), "SpeedButton2"), Qt::LeftButton);
        // As before, the answer is ready before sbLoadObject asks for the object file.
        testsupport::answerFileDialog(work.file(QStringLiteral("objects/hero.bvt")));
        QTest::mouseClick(control<ui::SpeedButton>(form.get(), "sbLoadObject"), Qt::LeftButton);
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(QLatin1Char('\n'))));
        QWidget *level = control<QWidget>(form.get(), "FrLevelEditor1");
        auto *thumbnail = control<ui::PictureBox>(level, "thumbnail1");
        QCOMPARE(thumbnail->picture(), mainFrame);

        // Picked from the palette and dropped on the canvas, as a person moves the pointer.
        QWindow *window = form->windowHandle();
        // Events go to the window handle, so points local to a widget are mapped into the main
        // window's coordinates.
        auto at = [&form](QWidget *widget, int x, int y) { return widget->mapTo(form.get(), QPoint(x, y)); };
        auto *canvas = control<ui::PictureBox>(level, "ImPositionObjects");
        // The pointer moves before every click, as a real pointer does, so code that tracks its
        // position sees it arrive first.
        QTest::mouseMove(window, at(thumbnail, 5, 5));
        QTest::mouseClick(window, Qt::LeftButton, {}, at(thumbnail, 5, 5));
        QTest::mouseMove(window, at(canvas, 300, 200));
        QTest::mouseClick(window, Qt::LeftButton, {}, at(canvas, 300, 200));
        // The object is placed with its top-left corner at the clicked point, so the 10 by 20 area
        // there must equal the main frame.
        QCOMPARE(canvas->picture().copy(300, 200, 10, 20), mainFrame);

        // Its pop-up opens the movement-type chooser.
        QString opened;
        auto *menu = control<ui::PopupMenu>(level, "PopupMenu1");
        // (305, 210) lies inside the placed object, which covers columns 300 to 309 and rows 200
        // to 219.
        QTest::mousePress(window, Qt::RightButton, {}, at(canvas, 305, 210));
        QTest::mouseRelease(window, Qt::RightButton, {}, at(canvas, 305, 210));
        QTRY_VERIFY(menu->isVisible());
        // This records the name of whatever dialog the menu item opens and closes it, so the
        // object name can be compared after trigger returns.
        whenModal([&](QWidget *dialog) {
            opened = qobject_cast<QDialog *>(dialog) ? dialog->objectName() : QString();
            dialog->close();
        });
        // The action is triggered directly rather than clicked, and the menu is then closed by
        // hand.
        control<QAction>(menu, "N1")->trigger();
        menu->close();
        QCOMPARE(opened, QStringLiteral("fmMovementType"));
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(ActiveRoadTest)
#include "test_road.moc"
