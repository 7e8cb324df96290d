// Conditions added through the events editor's new-event dialog and the dialogs that ask their
// parameters: each kind of condition, cancelling on the way, the object chooser's list.
#include "dialogscript.h"
#include "eventsframe.h"
#include "graphics/error.h"
#include "widgets/popupmenu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>

using namespace eventsframe;
using testsupport::control;

// Runs with a fresh fixture around every test function and every data row, through init and
// cleanup.
class EventConditionsTest : public QObject, protected Fixture {
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Each row gives a dialog script, the condition the document should then hold and the text
    // lbEvent1 should show. The N names are items of the fmNewEvent catalogue; conditions without
    // parameters need only the choice.
    void conditionThroughItsDialogs_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<level::EventItem>("condition");
        QTest::addColumn<QString>("shown");
        auto row = [](const char *name, const char *answers, const level::EventItem &condition, const char *shown) {
            QTest::newRow(name) << steps(answers) << condition << QString::fromUtf8(shown);
        };
        row("always", "fmNewEvent choose:N1", item("always"), "Всегда");
        row("never", "fmNewEvent choose:N2", item("never"), "Никогда");
        row("level start", "fmNewEvent choose:N4", item("level-start"), "Начало уровня");
        row("level end", "fmNewEvent choose:N5", item("level-end"), "Конец уровня");
        row("any key", "fmNewEvent choose:N10", item("any-key-pressed"), "Нажатие на любую клавишу");
        row("lives zero", "fmNewEvent choose:N13", item("player-lives-zero"), "Когда число жизней игрока равно нулю");

        // Both operands are plain numbers: SpinEdit1=7, RadioButton3 selects ">", and
        // SpinEdit2=-2, matching the caption "7 > -2".
        level::EventItem numbers = item("compare");
        numbers.a.number = 7;
        numbers.relation = QStringLiteral(">");
        numbers.b.number = -2;
        row("compare numbers", "fmNewEvent choose:N19|fmCompare1 SpinEdit1=7 click:RadioButton3 SpinEdit2=-2 click:bOk",
            numbers, "Сравнение: 7 > -2");
        // Operands can be named values instead. Each SpeedButton opens a value menu, where
        // actValueLives gives "lives" and actValue3 gives "value3". RadioButton6 is "<=".
        level::EventItem named = item("compare");
        named.a.name = QStringLiteral("lives");
        named.relation = QStringLiteral("<=");
        named.b.name = QStringLiteral("value3");
        row("compare named values",
            "fmNewEvent choose:N19|fmCompare1 value:SpeedButton1:actValueLives click:RadioButton6 "
            "value:SpeedButton2:actValue3 click:bOk",
            named, "Сравнение: жизни <= значение 3");

        // Object conditions ask for the object first, then the comparison. RadioButton1 with
        // SpinEdit2 left untouched gives "=" and 0.
        row("object count", "fmNewEvent choose:N6|fmChooseObject pick:coin click:bOk|fmCompare1 click:RadioButton1 click:bOk",
            compared(withObject(item("object-count"), "coin"), "=", 0), "Число объектов «coin» = 0");
        // Zone counts put the zone dialog between the object and the comparison. The rect 10, 20,
        // 30, 40 is shown as "10, 20, 30 x 40".
        level::EventItem zone = compared(withObject(item("zone-count"), "hero"), ">", 1);
        zone.zone = QRect(10, 20, 30, 40);
        row("zone count",
            "fmNewEvent choose:N7|fmChooseObject pick:hero click:bOk|fmChooseZone seX=10 seY=20 seWidth=30 seHeight=40 "
            "click:bOk|fmCompare1 click:RadioButton3 SpinEdit2=1 click:bOk",
            zone, "Число объектов «hero» в зоне 10, 20, 30 x 40 > 1");
        row("touches", "fmNewEvent choose:N20|fmChooseObject pick:coin click:bOk", withObject(item("touches"), "coin"),
            "Игрок касается объекта «coin»");

        // SpeedButton11 gives the key "5", while SpeedButton3 gives "vv", which is shown as
        // «вверх».
        level::EventItem key = item("key-pressed");
        key.key = QStringLiteral("5");
        row("key", "fmNewEvent choose:N8|fmSelectKey click:SpeedButton11", key, "Нажатие на клавишу «5»");
        level::EventItem doubleKey = item("key-double-pressed");
        doubleKey.key = QStringLiteral("vv");
        row("double key", "fmNewEvent choose:N9|fmSelectKey click:SpeedButton3", doubleKey,
            "Двойное нажатие на клавишу «вверх»");

        // RadioButton2 is "!=" and RadioButton5 is "<". SpinEdit2 gives the right-hand side.
        row("player speed", "fmNewEvent choose:N11|fmCompare1 click:RadioButton2 SpinEdit2=40 click:bOk",
            compared(item("player-speed"), "!=", 40), "Скорость игрока != 40");
        row("player lives", "fmNewEvent choose:N12|fmCompare1 click:RadioButton5 SpinEdit2=2 click:bOk",
            compared(item("player-lives"), "<", 2), "Число жизней игрока < 2");

        // Times are in hundredths. For example, 1 min 5 s 30 gives 60·100 + 5·100 + 30 = 6530,
        // shown as 1:05,30; 10 s gives 1000, and eSot=5 gives 5.
        level::EventItem every = item("every");
        every.time = 6530;
        row("every", "fmNewEvent choose:N15|fmTimerSetup eMin=1 eSec=5 eSot=30 click:bOk", every, "Каждые 1:05,30");
        level::EventItem equals = item("timer-equals");
        // With nothing typed, the timer dialog leaves the time a fresh EventItem holds, which is
        // shown as 0:00,00.
        row("timer equals 0", "fmNewEvent choose:N16|fmTimerSetup click:bOk", equals, "Таймер равен 0:00,00");
        level::EventItem greater = item("timer-greater");
        greater.time = 1000;
        row("timer greater", "fmNewEvent choose:N17|fmTimerSetup eSec=10 click:bOk", greater, "Таймер больше 0:10,00");
        level::EventItem less = item("timer-less");
        less.time = 5;
        row("timer less", "fmNewEvent choose:N18|fmTimerSetup eSot=5 click:bOk", less, "Таймер меньше 0:00,05");
    }

    // "новая строка" on the empty row makes a new event of the condition chosen, as one undo step,
    // and the row shows it.
    void conditionThroughItsDialogs()
    {
        QFETCH(QStringList, answers);
        QFETCH(level::EventItem, condition);
        openFrame();
        // In a fresh frame, row 1 is the empty row, and its N1 item opens the new-event form.
        const QStringList seen = fromRowMenu(1, "N1", answers);
        // The forms answered must match the script's forms in order, so a dialog that failed to
        // open, or a different one, fails here.
        QCOMPARE(seen, forms(answers));
        QVERIFY2(m_errors->messages.isEmpty(), qPrintable(m_errors->messages.join(QLatin1Char('\n'))));
        // Exactly one event: the single condition, with no actions.
        QCOMPARE(m_document->events(), (level::Events{{{condition}, {}}}));
        QTEST(label(QStringLiteral("lbEvent1"))->text(), "shown");
        // The empty row follows the event's row, which is a button high or more.
        QWidget *first = control<QWidget>(m_frame.get(), "rowNumberButton1");
        // Row 1 starts at y 33. The empty row's button therefore sits at 33 plus row 1's height,
        // and lbNewCondition sits 10 lower and 40 in. With a row 33 high, that is y 66 and y 76.
        QVERIFY(first->height() >= 33);
        QCOMPARE(control<QWidget>(m_frame.get(), "rowNumberButton2")->pos(), QPoint(0, 33 + first->height()));
        QCOMPARE(label(QStringLiteral("lbNewCondition"))->pos(), QPoint(40, 43 + first->height()));
        // The whole chain of dialogs counts as one undo step under this name.
        QCOMPARE(m_document->history().undoText(), QStringLiteral("изменение событий"));
        // No dialog may remain open once the script is used up.
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Every script ends with the new-event form closed. The middle dialogs are cancelled or
    // closed, after which fmNewEvent is answered again. N14 is the "---------" item, which adds
    // nothing.
    void cancelAddsNothing_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("new-event dialog closed") << steps("fmNewEvent close");
        QTest::newRow("---------") << steps("fmNewEvent choose:N14|fmNewEvent close");
        QTest::newRow("timer Отмена") << steps("fmNewEvent choose:N16|fmTimerSetup eSec=3 click:bCancel|fmNewEvent close");
        QTest::newRow("comparison closed") << steps("fmNewEvent choose:N19|fmCompare1 click:RadioButton1 close|fmNewEvent close");
        QTest::newRow("object chooser Отмена") << steps("fmNewEvent choose:N20|fmChooseObject pick:coin click:bCancel|fmNewEvent close");
        QTest::newRow("zone Отмена after the object")
            << steps("fmNewEvent choose:N7|fmChooseObject pick:coin click:bOk|fmChooseZone click:bCancel|fmNewEvent close");
        QTest::newRow("comparison Отмена after object and zone")
            << steps("fmNewEvent choose:N7|fmChooseObject pick:coin click:bOk|fmChooseZone click:bOk|"
                     "fmCompare1 click:RadioButton1 click:bCancel|fmNewEvent close");
        QTest::newRow("key chooser closed") << steps("fmNewEvent choose:N8|fmSelectKey close|fmNewEvent close");
    }

    // A cancelled dialog returns to the catalogue; closing that adds nothing and makes no step.
    void cancelAddsNothing()
    {
        QFETCH(QStringList, answers);
        openFrame(oneEvent());
        // Comparing the history length before and after proves that no undo step was made.
        const int steps = m_document->history().count();
        QCOMPARE(fromRowMenu(1, "N1", answers), forms(answers));
        QCOMPARE(m_document->events(), oneEvent());
        QCOMPARE(m_document->history().count(), steps);
        QVERIFY(m_errors->messages.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The object chooser lists the palette's objects; one the level does not hold is listed but
    // cannot be taken, and "Да" without a choice is refused.
    void objectChooserListsThePalette()
    {
        openFrame();
        QStringList listed;
        bool stayedOpen = false;
        // The handlers nest: the outer one runs when the new-event form opens, arms the inner one
        // for the chooser, then triggers N20 directly.
        testsupport::whenModal([&](QWidget *newEvent) {
            testsupport::whenModal([&](QWidget *chooser) {
                auto *list = control<QListWidget>(chooser, "lbObjects");
                for (int i = 0; i < list->count(); ++i)
                    listed << list->item(i)->text()
                                  + (list->item(i)->flags() & Qt::ItemIsEnabled ? QString() : QStringLiteral(" (off)"));
                // bOk with nothing chosen must be refused. That records the error checked below
                // and leaves the chooser open.
                QTest::mouseClick(control<QAbstractButton>(chooser, "bOk"), Qt::LeftButton);
                QListWidgetItem *gem = list->findItems(QStringLiteral("gem"), Qt::MatchExactly).value(0);
                // A double click on the disabled gem must not take it either. If gem is not
                // listed, value(0) yields null and the double click is skipped.
                if (gem)
                    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(gem).center());
                stayedOpen = chooser->isVisible();
                // Arms a closer for the next modal window, which is the new-event form shown again
                // once the chooser closes, so the chain can end.
                testsupport::whenModal([](QWidget *dialog) { dialog->close(); });
                chooser->close();
            });
            control<QAction>(newEvent, "N20")->trigger();
        });
        // Triggering N1 directly starts the same chain of dialogs as the row menu, without a right
        // click.
        control<QAction>(m_frame.get(), "N1")->trigger();
        QCOMPARE(listed, (QStringList{QStringLiteral("coin"), QStringLiteral("hero"), QStringLiteral("gem (off)")}));
        QVERIFY(stayedOpen);
        // Exactly one message, from the refused bOk. The double click on gem recorded none.
        QCOMPARE(m_errors->messages, QStringList{QStringLiteral("Choose an object in the list first")});
        QVERIFY(m_document->events().isEmpty());
    }

    // With nothing placed, a condition naming an object is refused before any chooser opens.
    void noObjectToName()
    {
        openFrame();
        // Placements are removed from the higher index down, so index 1 still names the first
        // placement once the second is gone.
        m_document->remove(2);
        m_document->remove(1);
        // N6 needs an object, so it is refused at once. The script then expects the new-event form
        // again, not a chooser.
        QCOMPARE(fromRowMenu(1, "N1", steps("fmNewEvent choose:N6|fmNewEvent close")), forms(steps("fmNewEvent choose:N6|fmNewEvent close")));
        QCOMPARE(m_errors->messages.size(), 1);
        QVERIFY2(m_errors->messages[0].startsWith(QStringLiteral("The level holds no object yet")),
                 qPrintable(m_errors->messages[0]));
        QVERIFY(m_document->events().isEmpty());
    }

    // "новая строка" on an event's own row adds the condition to that row.
    void conditionJoinsItsRow()
    {
        // Here row 1 is the existing event's row, not the empty row.
        openFrame(oneEvent());
        fromRowMenu(1, "N1", steps("fmNewEvent choose:N8|fmSelectKey click:SpeedButton11"));
        level::EventItem key = item("key-pressed");
        key.key = QStringLiteral("5");
        QCOMPARE(m_document->events(), (level::Events{{{item("always"), key}, {}}}));
        QCOMPARE(label(QStringLiteral("lbEvent1"))->text(), QStringLiteral("Всегда и Нажатие на клавишу «5»"));
        // No second event label appears, because the condition joined row 1.
        QVERIFY(!m_frame->findChild<QLabel *>(QStringLiteral("lbEvent2")));
        // Two conditions take more than a line: the row grows.
        QVERIFY(control<QWidget>(m_frame.get(), "rowNumberButton2")->y() > 66);
    }
};

// Creates the QApplication the widgets need and runs every private slot.
QTEST_MAIN(EventConditionsTest)
#include "test_eventconditions.moc"
