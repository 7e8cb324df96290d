// The events editor's rows through its real windows: actions through the cells under the
// event-kind buttons, rows and actions deleted, undo and redo, rows that grow, and the document
// that keeps the events.
#include "dialogscript.h"
#include "eventsframe.h"
#include "graphics/error.h"
#include "widgets/popupmenu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

using namespace eventsframe;
using testsupport::control;

// Uses the same per-test fixture as the condition tests. Cells are found as actionCell<row>_<kind>
// and menus as pmActions<kind>.
class EventRowsTest : public QObject, protected Fixture {
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Lists each kind's menu as objectName=text, with "|" between items. A submenu adds ">" and
    // its items' names. "=" with both sides empty is a separator, which has neither a name nor
    // text.
    void actionMenus_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("items"); // name=caption, submenus with their items after ">"
        auto row = [](const char *name, int kind, const char *items) {
            QTest::newRow(name) << kind << QString::fromUtf8(items).split(QLatin1Char('|'));
        };
        row("values and game", 1,
            "mnSetValue=Установить значение>actSetValue1,actSetValue2,actSetValue3,actSetValue4,actSetValue5,"
            "actSetValue6,actSetValue7,actSetValue8,actSetValue9|"
            "mnAddValue=Прибавить к значению>actAddValue1,actAddValue2,actAddValue3,actAddValue4,actAddValue5,"
            "actAddValue6,actAddValue7,actAddValue8,actAddValue9|"
            "actGameOver=Закончить игру|=|actDeleteActions=удалить действия");
        row("level", 3, "actEndLevel=Закончить уровень|actRestartLevel=Начать уровень заново|=|"
                        "actDeleteActions=удалить действия");
        row("objects", 4, "actDestroy=Уничтожить объект...|actCreate=Создать объект...|"
                          "actMoveTo=Переместить объект...|=|actDeleteActions=удалить действия");
        row("player", 6, "actSetLives=Установить число жизней...|actAddLives=Прибавить к числу жизней...|"
                         "actSetPlayerSpeed=Установить скорость игрока...|"
                         "actAddPlayerSpeed=Прибавить к скорости игрока...|=|actDeleteActions=удалить действия");
        row("timer", 7, "actResetTimer=Сбросить таймер|=|actDeleteActions=удалить действия");
    }

    // Each kind's actions menu, with its item names; kinds 2 and 5 have none.
    void actionMenus()
    {
        QFETCH(int, kind);
        openFrame(oneEvent());
        auto *menu = control<ui::PopupMenu>(m_frame.get(), QStringLiteral("pmActions%1").arg(kind));
        QStringList items;
        // Only top-level actions are compared with their captions; for submenus, only the inner
        // object names are compared.
        for (QAction *action : menu->actions()) {
            QString text = action->objectName() + QLatin1Char('=') + action->text();
            if (QMenu *submenu = action->menu()) {
                QStringList names;
                for (QAction *inner : submenu->actions())
                    names << inner->objectName();
                text += QLatin1Char('>') + names.join(QLatin1Char(','));
            }
            items << text;
        }
        QTEST(items, "items");
        // Kinds 2 and 5 have no menu object at all, not merely an empty menu.
        QVERIFY(!m_frame->findChild<QMenu *>(QStringLiteral("pmActions2")));
        QVERIFY(!m_frame->findChild<QMenu *>(QStringLiteral("pmActions5")));
    }

    // Each row gives the kind's cell, the menu item, the dialog script (empty when the action asks
    // nothing) and the single action the row should then hold.
    void actionThroughItsCell_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<level::EventItem>("action");
        auto row = [](const char *name, int kind, const char *menuItem, const char *answers,
                      const level::EventItem &action) {
            QTest::newRow(name) << kind << QString::fromLatin1(menuItem) << steps(answers) << action;
        };
        auto changed = [](const char *type, const char *target, int value) {
            level::EventItem made = item(type);
            made.target = QString::fromLatin1(target);
            made.value = value;
            return made;
        };
        auto at = [](level::EventItem made, int x, int y) {
            made.at = QPoint(x, y);
            return made;
        };
        row("set value 3", 1, "actSetValue3", "fmEnterValue seValue=10 click:bOk", changed("set", "value3", 10));
        row("add to value 9", 1, "actAddValue9", "fmEnterValue seValue=-2 click:bOk", changed("add", "value9", -2));
        row("game over", 1, "actGameOver", "", item("game-over"));
        row("end level", 3, "actEndLevel", "", item("end-level"));
        row("restart level", 3, "actRestartLevel", "", item("restart-level"));
        row("destroy", 4, "actDestroy", "fmChooseObject pick:coin click:bOk", withObject(item("destroy"), "coin"));
        row("create", 4, "actCreate", "fmChooseObject pick:hero click:bOk|fmChoosePosition seX=5 seY=-6 click:bOk",
            at(withObject(item("create"), "hero"), 5, -6));
        // If the position dialog is left untouched, the action is placed at 0, 0.
        row("create where the position starts", 4, "actCreate",
            "fmChooseObject pick:coin click:bOk|fmChoosePosition click:bOk", at(withObject(item("create"), "coin"), 0, 0));
        row("move to", 4, "actMoveTo", "fmChooseObject pick:coin click:bOk|fmChoosePosition seX=300 seY=200 click:bOk",
            at(withObject(item("move-to"), "coin"), 300, 200));
        row("set lives", 6, "actSetLives", "fmEnterValue seValue=3 click:bOk", changed("set", "lives", 3));
        row("add lives", 6, "actAddLives", "fmEnterValue seValue=-1 click:bOk", changed("add", "lives", -1));
        // The stored value is 100, not the 150 typed, so the player speed ends within 100.
        row("set speed within 100", 6, "actSetPlayerSpeed", "fmEnterValue seValue=150 click:bOk",
            changed("set", "player-speed", 100));
        row("add to speed", 6, "actAddPlayerSpeed", "fmEnterValue seValue=-20 click:bOk", changed("add", "player-speed", -20));
        row("reset timer", 7, "actResetTimer", "", item("reset-timer"));
    }

    // A right click on a row's cell under kind k offers that kind's actions; the action taken
    // follows the row's actions, and the cell shows a check mark with the action in its tooltip.
    void actionThroughItsCell()
    {
        QFETCH(int, kind);
        QFETCH(QString, menuItem);
        QFETCH(QStringList, answers);
        QFETCH(level::EventItem, action);
        openFrame(oneEvent());
        // Submenu items such as actSetValue3 or actAddValue9 are not in the top menu, so
        // fromCellMenu triggers them directly.
        QCOMPARE(fromCellMenu(1, kind, qPrintable(menuItem), answers), forms(answers));
        QVERIFY2(m_errors->messages.isEmpty(), qPrintable(m_errors->messages.join(QLatin1Char('\n'))));
        // The event keeps its condition; only its action list gains the one action.
        QCOMPARE(m_document->events(), (level::Events{{{item("always")}, {action}}}));
        QCOMPARE(m_document->history().undoText(), QStringLiteral("изменение событий"));
        // Every cell of row 1 is checked. Only the kind used shows a mark, and its tooltip is
        // describeAction's text for that action.
        for (int k = 1; k <= EventsEditor::actionKindCount; ++k) {
            QCOMPARE(cell(1, k)->text().isEmpty(), k != kind);
            QCOMPARE(cell(1, k)->toolTip(), k == kind ? level::describeAction(action) : QString());
        }
    }

    // Each script ends on a cancel or a close. Cancelling the position after an object was chosen
    // must still add nothing.
    void cancelledActionAddsNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("value Отмена") << 1 << "actSetValue1" << steps("fmEnterValue seValue=4 click:bCancel");
        QTest::newRow("object closed") << 4 << "actDestroy" << steps("fmChooseObject close");
        QTest::newRow("position Отмена") << 4 << "actCreate"
                                         << steps("fmChooseObject pick:coin click:bOk|fmChoosePosition click:bCancel");
    }

    void cancelledActionAddsNothing()
    {
        QFETCH(int, kind);
        QFETCH(QString, menuItem);
        QFETCH(QStringList, answers);
        openFrame(oneEvent());
        // Comparing the history count before and after proves that no undo step was made.
        const int steps = m_document->history().count();
        QCOMPARE(fromCellMenu(1, kind, qPrintable(menuItem), answers), forms(answers));
        QCOMPARE(m_document->events(), oneEvent());
        QCOMPARE(m_document->history().count(), steps);
        QVERIFY(cell(1, kind)->text().isEmpty());
    }

    // Kinds 2 and 5 have no actions: their cells open no menu.
    void cellsWithoutActions()
    {
        openFrame(oneEvent());
        for (int kind : {2, 5}) {
            // The right click must open no popup; qWait gives any popup the chance to appear
            // before the check.
            rightClick(cell(1, kind));
            QTest::qWait(20);
            QVERIFY(!QApplication::activePopupWidget());
        }
    }

    // Several actions of a kind are listed in order in one tooltip; "удалить действия" shows only
    // on a marked cell and takes away that cell's actions alone, as one undo step.
    void deleteActions()
    {
        level::EventItem setValue = item("set");
        setValue.target = QStringLiteral("value1");
        setValue.value = 10;
        level::EventItem addValue = item("add");
        addValue.target = QStringLiteral("value2");
        addValue.value = 1;
        const level::EventItem destroy = withObject(item("destroy"), "coin");
        // The kind-1 set and add surround a kind-4 destroy. Cell 1's tooltip lists set, then add,
        // one per line, without the destroy.
        const level::Events events{{{withObject(item("touches"), "coin")}, {setValue, destroy, addValue}}};
        openFrame(events);
        QCOMPARE(cell(1, 1)->toolTip(), QStringLiteral("значение 1 = 10\nзначение 2 + 1"));
        QCOMPARE(cell(1, 4)->toolTip(), QStringLiteral("Уничтожить «coin»"));

        auto *menu3 = control<ui::PopupMenu>(m_frame.get(), "pmActions3");
        rightClick(cell(1, 3));
        QTRY_VERIFY(menu3->isVisible());
        // Cell 3 holds no action, so its delete item stays hidden.
        QVERIFY(!control<QAction>(menu3, "actDeleteActions")->isVisible());
        menu3->close();

        // No dialogs are expected: deleting happens at once.
        fromCellMenu(1, 1, "actDeleteActions", {});
        // Only kind 1's actions are gone; the destroy, of kind 4, stays.
        QCOMPARE(m_document->events(), (level::Events{{{withObject(item("touches"), "coin")}, {destroy}}}));
        QVERIFY(cell(1, 1)->text().isEmpty());
        QVERIFY(!cell(1, 4)->text().isEmpty());
        QCOMPARE(m_document->history().undoText(), QStringLiteral("изменение событий"));
        // Undo restores both actions in their order, and the tooltip follows.
        m_document->history().undo();
        QCOMPARE(m_document->events(), events);
        QCOMPARE(cell(1, 1)->toolTip(), QStringLiteral("значение 1 = 10\nзначение 2 + 1"));
    }

    // "удалить строку" takes the row away and the rows below move up; the empty row has none to
    // delete.
    void deleteRow()
    {
        level::EventItem lives = item("set");
        lives.target = QStringLiteral("lives");
        lives.value = 0;
        // There are two events. Deleting row 1 moves the level-start row up to row 1, with its
        // lives action in cell 6.
        const level::Events events{{{item("always")}, {}}, {{item("level-start")}, {lives}}};
        openFrame(events);
        fromRowMenu(1, "actDeleteRow", {});
        QCOMPARE(m_document->events(), events.mid(1));
        QCOMPARE(label(QStringLiteral("lbEvent1"))->text(), QStringLiteral("Начало уровня"));
        QVERIFY(!cell(1, 6)->text().isEmpty());
        // The empty row was row 3 and is now row 2, so no button 3 remains.
        QVERIFY(!m_frame->findChild<QWidget *>(QStringLiteral("rowNumberButton3")));

        auto *menu = control<ui::PopupMenu>(m_frame.get(), "PopupMenu1");
        rightClick(control<QWidget>(m_frame.get(), "rowNumberButton2"));
        QTRY_VERIFY(menu->isVisible());
        // On the empty row the delete item is disabled; on an event row it is enabled.
        QVERIFY(!control<QAction>(menu, "actDeleteRow")->isEnabled());
        menu->close();
        rightClick(control<QWidget>(m_frame.get(), "rowNumberButton1"));
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(control<QAction>(menu, "actDeleteRow")->isEnabled());
        menu->close();
    }

    // The rows follow the document through undo and redo of every kind of change.
    void undoAndRedo()
    {
        openFrame();
        // Three changes, each one undo step: a new event, an action in cell 3, and a second event
        // made on the empty row 2.
        fromRowMenu(1, "N1", steps("fmNewEvent choose:N4"));
        fromCellMenu(1, 3, "actEndLevel", {});
        fromRowMenu(2, "N1", steps("fmNewEvent choose:N2"));
        QCOMPARE(m_document->events().size(), 2);
        QCOMPARE(label(QStringLiteral("lbEvent2"))->text(), QStringLiteral("Никогда"));

        // Each undo takes back the latest change. After the third, only the empty row is left,
        // back at y 33.
        m_document->history().undo();
        QVERIFY(!m_frame->findChild<QLabel *>(QStringLiteral("lbEvent2")));
        QVERIFY(!cell(1, 3)->text().isEmpty());
        m_document->history().undo();
        QVERIFY(cell(1, 3)->text().isEmpty());
        m_document->history().undo();
        QVERIFY(!m_frame->findChild<QLabel *>(QStringLiteral("lbEvent1")));
        QCOMPARE(control<QWidget>(m_frame.get(), "rowNumberButton1")->pos(), QPoint(0, 33));
        QCOMPARE(label(QStringLiteral("lbNewCondition"))->pos(), QPoint(40, 43));

        // Three redos replay all three changes in order.
        for (int i = 0; i < 3; ++i)
            m_document->history().redo();
        QCOMPARE(label(QStringLiteral("lbEvent1"))->text(), QStringLiteral("Начало уровня"));
        QCOMPARE(cell(1, 3)->toolTip(), QStringLiteral("Закончить уровень"));
        QCOMPARE(label(QStringLiteral("lbEvent2"))->text(), QStringLiteral("Никогда"));
    }

    // A row whose conditions take more than one line grows, and the rows below move down.
    void longRowsGrow()
    {
        level::EventItem zone = compared(withObject(item("zone-count"), "coin"), ">=", 10);
        zone.zone = QRect(100, 200, 300, 400);
        level::EventItem key = item("key-double-pressed");
        key.key = QStringLiteral("vl");
        // Row 1 has two long conditions; row 2 has a short one.
        openFrame({{{zone, key}, {}}, {{item("always")}, {}}});
        QWidget *first = control<QWidget>(m_frame.get(), "rowNumberButton1");
        QVERIFY(first->height() > 33);
        QLabel *text = label(QStringLiteral("lbEvent1"));
        // The label stays inside its row and left of x 201, so it wraps instead of spreading over
        // the cells.
        QVERIFY(text->geometry().bottom() < first->geometry().bottom());
        QVERIFY(text->geometry().right() < 201);
        // Row 2 starts on the pixel after row 1's bottom. For example, if row 1 starts at y 33
        // with height 50, its bottom is 82 and row 2 is at 83.
        QCOMPARE(control<QWidget>(m_frame.get(), "rowNumberButton2")->y(), first->geometry().bottom() + 1);
        // Each cell takes the height of its row.
        QCOMPARE(cell(1, 1)->height(), first->height());
    }

    // The frame scrolls once the rows reach beyond its bottom, and not before.
    void manyRowsScroll()
    {
        openFrame(oneEvent());
        QVERIFY(!m_frame->verticalScrollBar()->isVisible());
        level::Events many;
        // Sixteen events plus the empty row make 17 rows, up to rowNumberButton17.
        for (int i = 0; i < 16; ++i)
            many << oneEvent();
        // Replacing the events is one undo step, which the undo below reverts to the single event.
        m_document->setEvents(many);
        QTRY_VERIFY(m_frame->verticalScrollBar()->isVisible());
        auto *last = control<QWidget>(m_frame.get(), "rowNumberButton17");
        // Panel1 grows to hold every row, so the last row lies inside it and scrolling reaches it.
        QVERIFY(last->geometry().bottom() < control<QWidget>(m_frame.get(), "Panel1")->height());
        m_frame->ensureWidgetVisible(last);
        QVERIFY(m_frame->verticalScrollBar()->value() > 0);
        m_document->history().undo();
        QTRY_VERIFY(!m_frame->verticalScrollBar()->isVisible());
    }

    // The document keeps the events with the level: a level without a file that holds only
    // events has changes to lose, a new level empties them as one step, and the last object of a
    // file an event names is refused its delete with the row's number.
    void documentKeepsEvents()
    {
        // A bare document with no frame, so only the model is exercised here.
        level::LevelDocument document;
        document.setEvents(oneEvent());
        QVERIFY(document.hasUnsavedChanges());
        const int steps = document.history().count();
        // Setting equal events again makes no history step.
        document.setEvents(oneEvent());
        QCOMPARE(document.history().count(), steps);
        // newLevel empties the events, and a single undo brings them back.
        document.newLevel(QStringLiteral("новый уровень"));
        QVERIFY(document.events().isEmpty());
        document.history().undo();
        QCOMPARE(document.events(), oneEvent());

        document.place(placed(QStringLiteral("coin"), 1));
        document.place(placed(QStringLiteral("hero"), 2));
        // Event row 2 names coin, the only coin placed, so deleting it must be refused.
        document.setEvents({{{item("always")}, {}}, {{item("never")}, {withObject(item("destroy"), "coin")}}});
        QString refusal;
        // A refusal is thrown as gfx::Error, whose message names the object and the event row,
        // counted from 1.
        try {
            document.remove(1);
        } catch (const gfx::Error &refused) {
            refusal = refused.message();
        }
        QCOMPARE(refusal,
                 QStringLiteral("\"coin\" was not deleted: it is the level's last object \"coin\", and event row 2 names it"));
        // The refused remove leaves both placements. Hero, named by no event, is then removed.
        QCOMPARE(document.placements().size(), 2);
        document.remove(2);
        QCOMPARE(document.placements().size(), 1);
    }
};

// Creates the QApplication the widgets need and runs every private slot.
QTEST_MAIN(EventRowsTest)
#include "test_eventrows.moc"
