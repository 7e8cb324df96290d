// A level with events in the play window: its lives and the values its events use stand under
// the screen and follow the game; the level's end is written over the last frame, and no step runs
// after it. A level without events shows neither.
#include "level/model/events.h"
#include "level/model/leveldocument.h"
#include "level/leveleditor.h"
#include "play/data/screens.h"
#include "support/testsupport.h"
#include "widgets/picturebox.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

using testsupport::control;

namespace {

level::EventItem item(const QString &type)
{
    return level::eventItem(type);
}

level::EventItem keyPressed(const QString &code)
{
    return level::keyItem(QStringLiteral("key-pressed"), code);
}

level::EventItem addTo(const QString &target, int value)
{
    return level::changeItem(QStringLiteral("add"), target, value);
}

} // namespace

class PlayWindowEventsTest : public QObject, protected windowfixture::Fixture {
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void endOfTheLevel_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        QTest::newRow("end-level") << "end-level" << "Уровень пройден";
        QTest::newRow("game-over") << "game-over" << "Игра окончена";
    }

    // "5" adds 7 to value 3 and takes a life; "0" ends the level.
    void endOfTheLevel()
    {
        QFETCH(QString, action);
        QFETCH(QString, text);
        editor()->document().setEvents({
            {{keyPressed(QStringLiteral("5"))}, {addTo(QStringLiteral("value3"), 7), addTo(QStringLiteral("lives"), -1)}},
            {{keyPressed(QStringLiteral("0"))}, {item(action)}},
        });
        playWith([&](PlayWindow *window) {
            auto *status = control<QLabel>(window, "lbGameStatus");
            auto *end = control<QLabel>(window, "lbGameEnd");
            QVERIFY(status->isVisible());
            QCOMPARE(status->text(), QStringLiteral("Жизни: 3   Значение 3: 0"));
            QVERIFY(!end->isVisible());

            keyPress(window, Qt::Key_5);
            run(window, 1);
            keyRelease(window, Qt::Key_5);
            run(window, 1);
            QCOMPARE(status->text(), QStringLiteral("Жизни: 2   Значение 3: 7"));
            QVERIFY(!end->isVisible());

            keyPress(window, Qt::Key_0);
            run(window, 1);
            keyRelease(window, Qt::Key_0);
            QVERIFY(end->isVisible());
            QCOMPARE(end->text(), text);
            // The band lies across the screen's middle.
            auto *screen = control<ui::PictureBox>(window, "imScreen");
            QCOMPARE(end->parentWidget(), screen);
            QCOMPARE(end->width(), screen->width());
            QVERIFY(end->geometry().center().y() - screen->height() / 2 <= 1);

            // Nothing moves any more, whatever is held.
            const QPointF stopped = walkerAt(window);
            keyPress(window, Qt::Key_Right);
            keyPress(window, Qt::Key_5);
            run(window, 20);
            keyRelease(window, Qt::Key_5);
            keyRelease(window, Qt::Key_Right);
            QCOMPARE(walkerAt(window), stopped);
            QCOMPARE(status->text(), QStringLiteral("Жизни: 2   Значение 3: 7"));

            // F5 plays the level again from its start: lives, values and the end as at first.
            keyPress(window, Qt::Key_F5);
            keyRelease(window, Qt::Key_F5);
            QCOMPARE(status->text(), QStringLiteral("Жизни: 3   Значение 3: 0"));
            QVERIFY(!end->isVisible());
        });
    }

    // On every screen the status line stands right under the screen, as wide as the screen at
    // least, and the keypad clears it.
    void statusLineOnEveryScreen()
    {
        editor()->document().setEvents({{{item(QStringLiteral("always"))}, {addTo(QStringLiteral("value1"), 1)}}});
        playWith([&](PlayWindow *window) {
            auto *screens = control<QComboBox>(window, "cbScreen");
            for (int i = 0; i < screens->count(); ++i) {
                screens->setCurrentIndex(i);
                const QRect screen = control<ui::PictureBox>(window, "imScreen")->geometry();
                const QRect status = control<QLabel>(window, "lbGameStatus")->geometry();
                const QRect keypad = control<QWidget>(window, "pnKeypad")->geometry();
                QCOMPARE(status.top(), screen.bottom() + 1);
                QVERIFY(status.height() > 0);
                QVERIFY(status.left() <= screen.left() && status.right() >= screen.right());
                QVERIFY2(!keypad.intersects(status) && !keypad.intersects(screen), qPrintable(screens->currentText()));
                QVERIFY(window->rect().contains(status) && window->rect().contains(keypad));
                QVERIFY2(window->height() < 760, qPrintable(screens->currentText()));
            }
        });
    }

    void noEventsNoStatus()
    {
        playWith([&](PlayWindow *window) {
            QVERIFY(!control<QLabel>(window, "lbGameStatus")->isVisible());
            QVERIFY(!control<QLabel>(window, "lbGameEnd")->isVisible());
            control<QComboBox>(window, "cbScreen")->setCurrentText(QStringLiteral("240 x 320"));
            const QRect screen = control<ui::PictureBox>(window, "imScreen")->geometry();
            QCOMPARE(control<QWidget>(window, "pnKeypad")->geometry().top(), screen.bottom() + 1 + 8);
        });
    }
};

QTEST_MAIN(PlayWindowEventsTest)
#include "test_windowevents.moc"
