// The level's events through the main window: made in the events editor, saved with the level
// and opened again, emptied by a new level, undone from the Правка menu, and kept readable: the
// last object an event names cannot be deleted.
#include "../events/dialogscript.h"
#include "levelwindow.h"
#include "level/model/leveldocument.h"
#include "support/testsupport.h"
#include "widgets/picturebox.h"
#include "widgets/popupmenu.h"
#include "widgets/speedbutton.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWindow>

using testsupport::control;

namespace {
void rightClick(QWidget *widget)
{
    QWidget *window = widget->window();
    const QPoint at = widget->mapTo(window, widget->rect().center());
    QTest::mousePress(window->windowHandle(), Qt::RightButton, {}, at);
    QTest::mouseRelease(window->windowHandle(), Qt::RightButton, {}, at);
}
} // namespace

class AppEventsTest : public QObject, protected levelwindow::Fixture {
    Q_OBJECT

    QWidget *frame() const { return control<QWidget>(m_form.get(), "FrEventsEditor1"); }

    void showEventsEditor() { QTest::mouseClick(control<ui::SpeedButton>(m_form.get(), "SpeedButton3"), Qt::LeftButton); }

    // A menu of the events editor opened by a right click on `on`, then its item `item` clicked
    // (or triggered, inside a submenu), with the dialogs answered in turn.
    void fromMenu(const QString &on, const char *menuName, const char *itemName, const QString &answers)
    {
        QStringList seen;
        dialogscript::answerInTurn(answers.split(QLatin1Char('|'), Qt::SkipEmptyParts), &seen);
        auto *menu = control<ui::PopupMenu>(frame(), menuName);
        rightClick(control<QWidget>(frame(), on));
        QTRY_VERIFY(menu->isVisible());
        QAction *chosen = control<QAction>(menu, itemName);
        if (menu->actions().contains(chosen)) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        } else {
            menu->close();
            chosen->trigger();
        }
        QTRY_VERIFY(!menu->isVisible());
        QTest::qWait(20);
        QCOMPARE(seen.size(), answers.count(QLatin1Char('|')) + (answers.isEmpty() ? 0 : 1));
    }

    // Row 1: the player touches a coin; the coin is destroyed and value 1 grows by 10.
    void makeCoinEvent()
    {
        showEventsEditor();
        fromMenu(QStringLiteral("rowNumberButton1"), "PopupMenu1", "N1",
                 QStringLiteral("fmNewEvent choose:N20|fmChooseObject pick:coin click:bOk"));
        fromMenu(QStringLiteral("actionCell1_4"), "pmActions4", "actDestroy",
                 QStringLiteral("fmChooseObject pick:coin click:bOk"));
        fromMenu(QStringLiteral("actionCell1_1"), "pmActions1", "actAddValue1",
                 QStringLiteral("fmEnterValue seValue=10 click:bOk"));
    }

    // What the events editor shows of row 1: its conditions and its marked cells' tooltips.
    QString shownRow() const
    {
        auto *label = frame()->findChild<QLabel *>(QStringLiteral("lbEvent1"));
        if (!label)
            return QStringLiteral("(none)");
        QStringList cells;
        for (int kind = 1; kind <= 7; ++kind) {
            auto *cell = control<QLabel>(frame(), QStringLiteral("actionCell1_%1").arg(kind));
            if (!cell->text().isEmpty())
                cells << QStringLiteral("%1: %2").arg(kind).arg(cell->toolTip());
        }
        return label->text() + QStringLiteral(" | ") + cells.join(QStringLiteral("; "));
    }

    void loadCoinAndHero()
    {
        loadObject(addObject(QStringLiteral("coin"), "active", testsupport::patternPicture(20, 20)));
        loadObject(addObject(QStringLiteral("hero"), "active", testsupport::patternPicture(20, 30)));
        place(1, QPoint(100, 100));
        place(2, QPoint(300, 300));
    }

private slots:
    void init() { setUp(); }
    void cleanup()
    {
        while (QWidget *open = QApplication::activeModalWidget())
            open->close();
        tearDown();
    }

    // Saved with the level, the events come back when it is opened; a new level has none, and
    // undoing the opening brings the new level's empty rows back.
    void savedAndOpenedAgain()
    {
        loadCoinAndHero();
        makeCoinEvent();
        const QString expected = QStringLiteral("Игрок касается объекта «coin» | 1: значение 1 + 10; 4: Уничтожить «coin»");
        QCOMPARE(shownRow(), expected);
        const level::Events made = m_form->level().events();
        QCOMPARE(made.size(), 1);

        QCOMPARE(run("actSaveLevelAs", levels(QStringLiteral("game.tmx"))), 1);
        QVERIFY(testsupport::readFile(levels(QStringLiteral("game.tmx"))).contains("name=\"events\""));
        QVERIFY(!m_form->level().hasUnsavedChanges());

        QCOMPARE(run("actNewLevel", QString(), QStringLiteral("Нет")), 0);
        showEventsEditor();
        QCOMPARE(shownRow(), QStringLiteral("(none)"));
        QVERIFY(m_form->level().events().isEmpty());
        QCOMPARE(control<QLabel>(frame(), "lbNewCondition")->pos(), QPoint(40, 43));

        QCOMPARE(run("actOpenLevel", levels(QStringLiteral("game.tmx")), QStringLiteral("Нет")), 1);
        verifyNoErrors();
        QCOMPARE(m_form->level().events(), made);
        showEventsEditor();
        QCOMPARE(shownRow(), expected);

        item("actUndo")->trigger();
        QCOMPARE(shownRow(), QStringLiteral("(none)"));
        item("actRedo")->trigger();
        QCOMPARE(shownRow(), expected);
        verifyNoErrors();
    }

    // Each change is one step of the Правка menu, named after the events.
    void undoneFromTheEditMenu()
    {
        loadCoinAndHero();
        makeCoinEvent();
        QCOMPARE(item("actUndo")->text(), QStringLiteral("Отменить изменение событий"));
        item("actUndo")->trigger();
        QCOMPARE(shownRow(), QStringLiteral("Игрок касается объекта «coin» | 4: Уничтожить «coin»"));
        item("actUndo")->trigger();
        item("actUndo")->trigger();
        QCOMPARE(shownRow(), QStringLiteral("(none)"));
        QCOMPARE(item("actRedo")->text(), QStringLiteral("Повторить изменение событий"));
        item("actRedo")->trigger();
        QCOMPARE(shownRow(), QStringLiteral("Игрок касается объекта «coin» | "));
    }

    // The last coin on the level cannot be deleted while an event names coins: the file would not
    // be read again. Another coin can go, and so can the hero, which no event names.
    void lastNamedObjectStays()
    {
        loadCoinAndHero();
        makeCoinEvent();
        QTest::mouseClick(control<ui::SpeedButton>(m_form.get(), "SpeedButton2"), Qt::LeftButton);
        const QString before = placements();
        drag(QPoint(105, 105), QPoint(105, 105));
        QTest::keyClick(canvas(), Qt::Key_Delete);
        QCOMPARE(m_errors->messages.size(), 1);
        QVERIFY2(m_errors->messages[0].contains(QStringLiteral("\"coin\""))
                     && m_errors->messages[0].contains(QStringLiteral("event row 1")),
                 qPrintable(m_errors->messages[0]));
        QCOMPARE(placements(), before);
        QCOMPARE(m_form->level().events().size(), 1);
        QCOMPARE(item("actUndo")->text(), QStringLiteral("Отменить изменение событий"));

        m_errors->messages.clear();
        place(1, QPoint(500, 100));
        drag(QPoint(105, 105), QPoint(105, 105));
        QTest::keyClick(canvas(), Qt::Key_Delete);
        drag(QPoint(305, 305), QPoint(305, 305));
        QTest::keyClick(canvas(), Qt::Key_Delete);
        verifyNoErrors();
        QCOMPARE(m_form->level().placements().size(), 1);
        drag(QPoint(505, 105), QPoint(505, 105));
        QTest::keyClick(canvas(), Qt::Key_Delete);
        QCOMPARE(m_errors->messages.size(), 1);
        QCOMPARE(m_form->level().placements().size(), 1);
    }
};

QTEST_MAIN(AppEventsTest)
#include "test_events.moc"
