/*
 * Drives the events editor end to end through the main window, with real mouse and key events: a
 * button switches the window to the editor, a right click on a row number opens the row menu, and
 * choosing an item may open the modal new-event dialog. The dialog is answered inside a
 * testsupport::whenModal callback, registered before the action that opens it. Each test runs in a
 * fresh sample workspace with a CurrentDirectory object held for its length. An ErrorRecorder
 * collects reported errors, and each test ends by requiring that it stayed empty.
 */
#include "app/mainwindow.h"
#include "events/neweventdialog.h"
#include "graphics/pictures.h"
#include "sample/samplegen.h"
#include "support/testsupport.h"
#include "widgets/picturebox.h"
#include "widgets/popupmenu.h"
#include "widgets/speedbutton.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using testsupport::CurrentDirectory;
using testsupport::control;
using testsupport::ErrorRecorder;
using testsupport::TempWorkspace;

namespace {
// Sends the press and the release to the top-level window at the widget's centre, mapped into
// window coordinates, so the click is routed by position as a real one would be rather than handed
// to the widget directly.
void rightClick(QWidget *widget)
{
    QWidget *window = widget->window();
    const QPoint at = widget->mapTo(window, widget->rect().center());
    QTest::mousePress(window->windowHandle(), Qt::RightButton, {}, at);
    QTest::mouseRelease(window->windowHandle(), Qt::RightButton, {}, at);
}

// Object names of the new-event dialog's seven category icons, used as they stand, including the
// lower-case seventh.
const char *const iconNames[] = {"imEvent1", "imEvent2", "imEvent3", "imEvent4", "imEvent5", "imEvent6", "imevent7"};
// Picture number each icon loads, in the same order: the seventh icon shows event8.bmp, and
// event7.bmp is never read by the dialog.
const int iconPictures[] = {1, 2, 3, 4, 5, 6, 8};

// Chooses a menu item with the mouse, as a person does.
void choose(QMenu *menu, const QString &itemName)
{
    // control looks the action up by object name, and the click lands at the centre of that
    // action's rectangle inside the menu.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(control<QAction>(menu, itemName)).center());
}
} // namespace

class EventsRoadTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempWorkspace> m_work;
    std::unique_ptr<CurrentDirectory> m_cd;

private slots:
    void init()
    {
        m_work = std::make_unique<TempWorkspace>();
        sample::createSampleWorkspace(m_work->path());
        m_cd = std::make_unique<CurrentDirectory>(m_work->path());
    }

    void cleanup()
    {
        // The directory object is dropped before the workspace it points into.
        m_cd.reset();
        m_work.reset();
    }

    // Events editor, right click on "1", "новая строка", every category's menu opened and closed,
    // then "Всегда" chosen: the dialog closes and the level has its first event.
    void newRowFromTheEventsEditor()
    {
        ErrorRecorder errors;
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // SpeedButton3 switches the main window to the events editor; the title check below
        // confirms it.
        QTest::mouseClick(control<ui::SpeedButton>(&form, "SpeedButton3"), Qt::LeftButton);
        QCOMPARE(form.windowTitle(), QStringLiteral("Brevanto - Редактор событий"));

        QWidget *frame = control<QWidget>(&form, "FrEventsEditor1");
        auto *rowButton = control<ui::SpeedButton>(frame, "rowNumberButton1");
        auto *rowMenu = control<ui::PopupMenu>(frame, "PopupMenu1");

        // "Группа событий" and "комментарий" only close the menu.
        for (const char *item : {"N2", "N3"}) {
            rightClick(rowButton);
            QTRY_VERIFY(rowMenu->isVisible());
            // A window opened by mistake is closed again, so the check below reports it.
            QPointer<QWidget> opened;
            // Fires 50 ms after the item is chosen. Any modal window active then is recorded and
            // closed, so a stray dialog cannot block the test and shows up in the check that
            // follows.
            QTimer::singleShot(50, [&opened] {
                if ((opened = QApplication::activeModalWidget()))
                    opened->close();
            });
            choose(rowMenu, QString::fromLatin1(item));
            QTRY_VERIFY(!rowMenu->isVisible());
            // Gives the 50 ms timer time to fire before `opened` is checked.
            QTest::qWait(100);
            QVERIFY(!opened);
            // No new-event dialog has been built, which is the case for N2 and N3.
            QVERIFY(!NewEventDialog::newest());
        }

        QPointer<QWidget> opened;
        // Runs once the new-event dialog is shown modally. For each category it compares the icon
        // with the workspace's picture, opens the icon's menu with a right click and closes it
        // with Escape, and checks that the dialog is still the active modal window. It then
        // chooses N1 from category 1's menu, which closes the dialog.
        testsupport::whenModal([&](QWidget *dialog) {
            opened = dialog;
            QCOMPARE(dialog->objectName(), QStringLiteral("fmNewEvent"));
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Новое событие"));
            for (int i = 0; i < 7; ++i) {
                auto *iconBox = control<ui::PictureBox>(dialog, iconNames[i]);
                QCOMPARE(iconBox->picture(),
                         gfx::loadPicture(m_work->file(QStringLiteral("images/event%1.bmp").arg(iconPictures[i]))));
                auto *menu = control<ui::PopupMenu>(dialog, QStringLiteral("PopupMenu%1").arg(i + 1));
                rightClick(iconBox);
                QTRY_VERIFY(menu->isVisible());
                QTest::keyClick(menu, Qt::Key_Escape);
                QTRY_VERIFY(!menu->isVisible());
                QCOMPARE(QApplication::activeModalWidget(), dialog);
            }
            auto *always = control<ui::PopupMenu>(dialog, "PopupMenu1");
            rightClick(control<ui::PictureBox>(dialog, iconNames[0]));
            QTRY_VERIFY(always->isVisible());
            choose(always, QStringLiteral("N1"));
        });
        // The callback above is already waiting when N1 ("новая строка") opens the dialog.
        rightClick(rowButton);
        QTRY_VERIFY(rowMenu->isVisible());
        choose(rowMenu, QStringLiteral("N1"));

        QVERIFY(opened);
        QCOMPARE(opened.data(), NewEventDialog::newest());
        // The dialog is still alive and is the newest one, but hidden.
        QVERIFY(!opened->isVisible());
        // Choosing N1 in category 1 filled row 1 with "Всегда", added a row 2 number button, and
        // left the "Новое условие" label in place.
        QCOMPARE(control<QLabel>(frame, "lbEvent1")->text(), QStringLiteral("Всегда"));
        QCOMPARE(control<ui::SpeedButton>(frame, "rowNumberButton2")->text(), QStringLiteral("2"));
        QCOMPARE(control<QLabel>(frame, "lbNewCondition")->text(), QStringLiteral("Новое условие"));
        QCOMPARE(form.level().events().size(), 1);
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(QLatin1Char('\n'))));
        QCOMPARE(form.windowTitle(), QStringLiteral("Brevanto - Редактор событий"));
    }

    // The dialog reads the directory field as typed at each opening: after the designer edits it
    // (to a folder whose name ends in a blank), the next dialog shows that folder's pictures and
    // the first dialog keeps its own.
    void newRowReadsTheEditedDirectory()
    {
        // The folder's name ends in a blank, so the dialog must use the typed text unchanged to
        // find it.
        const QString edited = m_work->file(QStringLiteral("other "));
        QVERIFY(QDir().mkpath(edited + QStringLiteral("/images")));
        // Eight 33-pixel pattern pictures, seeded 31 to 38, so each is told apart from the
        // workspace's own event pictures.
        for (int n = 1; n <= 8; ++n)
            gfx::saveBmp(testsupport::patternPicture(30 + n, 33),
                         edited + QStringLiteral("/images/event%1.bmp").arg(n));

        ErrorRecorder errors;
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(control<ui::SpeedButton>(&form, "SpeedButton3"), Qt::LeftButton);
        QWidget *frame = control<QWidget>(&form, "FrEventsEditor1");
        auto *rowButton = control<ui::SpeedButton>(frame, "rowNumberButton1");
        auto *rowMenu = control<ui::PopupMenu>(frame, "PopupMenu1");
        // Opens one new-event dialog through the row menu, closes it as soon as it is modal, and
        // returns it still alive.
        auto openNewRow = [&] {
            QPointer<QWidget> opened;
            testsupport::whenModal([&opened](QWidget *dialog) {
                opened = dialog;
                dialog->close();
            });
            rightClick(rowButton);
            // QTRY_VERIFY returns with no value on failure, so it goes in its own void lambda;
            // placed directly in openNewRow, which returns a QPointer, it would not compile.
            [&] { QTRY_VERIFY(rowMenu->isVisible()); }();
            choose(rowMenu, QStringLiteral("N1"));
            return opened;
        };

        QPointer<QWidget> first = openNewRow();
        auto *directory = control<QLineEdit>(&form, "EDirectory");
        // Selecting all first makes the typed clicks replace the field's text rather than add to
        // it.
        directory->selectAll();
        QTest::keyClicks(directory, edited);
        QCOMPARE(directory->text(), edited);
        QPointer<QWidget> second = openNewRow();

        QVERIFY(first && second && first != second);
        // Indexed through iconPictures: the first dialog shows the workspace's files, and the
        // second shows the matching pattern, e.g. icon 7 shows patternPicture(38, 33).
        for (int i = 0; i < 7; ++i) {
            const QString file = QStringLiteral("/images/event%1.bmp").arg(iconPictures[i]);
            QCOMPARE(control<ui::PictureBox>(first, iconNames[i])->picture(),
                     gfx::loadPicture(m_work->path() + file));
            QCOMPARE(control<ui::PictureBox>(second, iconNames[i])->picture(),
                     testsupport::patternPicture(30 + iconPictures[i], 33));
        }
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(EventsRoadTest)
#include "test_eventsroad.moc"
