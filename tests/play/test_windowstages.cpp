// A game of stages in the play window: each stage's end is written over its last frame for 1.5 s
// or until a key (from the keyboard or the keypad), then the next stage plays with the lives and
// values carried; after the last "Игра пройдена" stays; "Игра окончена" stays until a key starts
// the game again from stage 1. A stage that cannot be read stops the game before any window opens.
#include "graphics/error.h"
#include "level/model/events.h"
#include "level/model/levelfile.h"
#include "play/data/images.h"
#include "play/playwindow.h"
#include "playfixture.h"
#include "support/testsupport.h"
#include "widgets/picturebox.h"
#include "widgets/speedbutton.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using testsupport::control;

namespace {

level::EventItem item(const QString &type)
{
    return level::eventItem(type);
}

level::EventItem keyPressed(const char *code)
{
    return level::keyItem(QStringLiteral("key-pressed"), QLatin1String(code));
}

level::EventItem add(const char *target, int value)
{
    return level::changeItem(QStringLiteral("add"), QLatin1String(target), value);
}

QImage shown(PlayWindow *window)
{
    return control<ui::PictureBox>(window, "imScreen")->picture();
}

QImage gameFrame(const PlayWindow *window)
{
    runtime::Image frame;
    window->game().draw(frame);
    return play::qtImage(frame).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class PlayWindowStagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TempWorkspace> m_work;
    std::unique_ptr<testsupport::ErrorRecorder> m_errors;
    QStringList m_stages;
    qint64 m_steps = 0;

    void run(PlayWindow *window, int steps)
    {
        for (int i = 0; i < steps; ++i) {
            ++m_steps;
            window->tick();
        }
    }

    static void tap(PlayWindow *window, Qt::Key key)
    {
        QTest::keyPress(window->windowHandle(), key);
        QTest::keyRelease(window->windowHandle(), key);
    }

    // Runs `body` on the window playGame opens for `stages`, its time given by the test clock.
    void playWith(const QStringList &stages, const std::function<void(PlayWindow *)> &body)
    {
        bool opened = false;
        testsupport::whenModal([&](QWidget *modal) {
            auto *window = qobject_cast<PlayWindow *>(modal);
            QVERIFY2(window, qPrintable(modal->objectName()));
            opened = true;
            QVERIFY(QTest::qWaitForWindowActive(window));
            window->setClock([this] { return playfixture::stepTime(m_steps); });
            body(window);
            if (window->isVisible())
                window->close();
        });
        PlayWindow::playGame(stages, nullptr);
        QVERIFY(opened);
    }

private slots:
    // Two stages on the same ground, the second with a box on it. Stage 1: "5" adds 7 to value 1,
    // takes a life and ends the stage; stage 2: "1" adds 1 to value 1, "9" ends it; "0" ends the
    // game in both.
    void init()
    {
        m_work = std::make_unique<testsupport::TempWorkspace>();
        m_errors = std::make_unique<testsupport::ErrorRecorder>();
        m_steps = 0;
        const level::Placement ground = playfixture::background(m_work->objects(), QStringLiteral("ground"),
                                                                testsupport::patternPicture(600, 400), {0, 0});
        QImage red(30, 20, QImage::Format_RGB32);
        red.fill(Qt::red);
        const level::Placement box = playfixture::background(m_work->objects(), QStringLiteral("box"), red, {100, 100});
        const level::EventRow gameOver{{keyPressed("0")}, {item(QStringLiteral("game-over"))}};
        m_stages = {m_work->file(QStringLiteral("levels/first.tmx")), m_work->file(QStringLiteral("levels/second.tmx"))};
        QVERIFY(QDir().mkpath(m_work->file(QStringLiteral("levels"))));
        level::saveLevel(m_stages[0], {ground},
                         {{{keyPressed("5")}, {add("value1", 7), add("lives", -1), item(QStringLiteral("end-level"))}},
                          gameOver});
        level::saveLevel(m_stages[1], {ground, box},
                         {{{keyPressed("1")}, {add("value1", 1)}},
                          {{keyPressed("9")}, {item(QStringLiteral("end-level"))}},
                          gameOver});
    }

    void cleanup()
    {
        const QStringList errors = m_errors->messages;
        m_errors.reset();
        m_work.reset();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    }

    void stagesInOrder()
    {
        playWith(m_stages, [&](PlayWindow *window) {
            auto *status = control<QLabel>(window, "lbGameStatus");
            auto *end = control<QLabel>(window, "lbGameEnd");
            QCOMPARE(window->game().stageCount(), 2);
            QCOMPARE(window->game().stage(), 1);
            QCOMPARE(status->text(), QStringLiteral("Жизни: 3   Значение 1: 0"));
            QVERIFY(!end->isVisible());

            tap(window, Qt::Key_5);
            run(window, 1);
            const QImage last = shown(window);
            QVERIFY(end->isVisible());
            QCOMPARE(end->text(), QStringLiteral("Уровень пройден"));
            QCOMPARE(status->text(), QStringLiteral("Жизни: 2   Значение 1: 7"));
            run(window, runtime::Game::levelDoneSteps - 1);
            QCOMPARE(window->game().stage(), 1);
            QVERIFY(end->isVisible());
            QCOMPARE(shown(window), last);

            // 1.5 s after the end, stage 2 shows, the lives and values carried.
            run(window, 1);
            QCOMPARE(window->game().stage(), 2);
            QVERIFY(!end->isVisible());
            QCOMPARE(shown(window), gameFrame(window));
            QVERIFY(shown(window) != last);
            QCOMPARE(status->text(), QStringLiteral("Жизни: 2   Значение 1: 7"));
            tap(window, Qt::Key_1);
            run(window, 1);
            QCOMPARE(status->text(), QStringLiteral("Жизни: 2   Значение 1: 8"));

            // After the last stage the game's end stays, whatever keys go down.
            tap(window, Qt::Key_9);
            run(window, 1);
            QCOMPARE(end->text(), QStringLiteral("Игра пройдена"));
            run(window, 200);
            tap(window, Qt::Key_1);
            run(window, 5);
            QVERIFY(end->isVisible());
            QCOMPARE(end->text(), QStringLiteral("Игра пройдена"));
            QCOMPARE(status->text(), QStringLiteral("Жизни: 2   Значение 1: 8"));

            // F5 plays the game again from stage 1.
            tap(window, Qt::Key_F5);
            QCOMPARE(window->game().stage(), 1);
            QVERIFY(!end->isVisible());
            QCOMPARE(status->text(), QStringLiteral("Жизни: 3   Значение 1: 0"));
        });
    }

    // A key ends the wait at the next step, from the keyboard or from the keypad.
    void aKeyEndsTheWait_data()
    {
        QTest::addColumn<bool>("keypad");
        QTest::newRow("keyboard") << false;
        QTest::newRow("keypad") << true;
    }

    void aKeyEndsTheWait()
    {
        QFETCH(bool, keypad);
        playWith(m_stages, [&](PlayWindow *window) {
            tap(window, Qt::Key_5);
            run(window, 10);
            QCOMPARE(window->game().stage(), 1);
            if (keypad) {
                auto *button = control<ui::SpeedButton>(window, "key_2");
                QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
                QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
            } else {
                tap(window, Qt::Key_2);
            }
            QCOMPARE(window->game().stage(), 1);
            run(window, 1);
            QCOMPARE(window->game().stage(), 2);
            QVERIFY(!control<QLabel>(window, "lbGameEnd")->isVisible());
        });
    }

    // "Игра окончена" stays until a key goes down; then stage 1 plays with 3 lives and values at 0.
    void gameOverAndAKey()
    {
        playWith(m_stages, [&](PlayWindow *window) {
            auto *end = control<QLabel>(window, "lbGameEnd");
            tap(window, Qt::Key_5);
            run(window, 1);
            tap(window, Qt::Key_2);
            run(window, 1);
            tap(window, Qt::Key_0);
            run(window, 1);
            QCOMPARE(window->game().stage(), 2);
            QCOMPARE(end->text(), QStringLiteral("Игра окончена"));
            run(window, 300);
            QVERIFY(end->isVisible());
            QCOMPARE(window->game().stage(), 2);
            tap(window, Qt::Key_Right);
            run(window, 1);
            QCOMPARE(window->game().stage(), 1);
            QVERIFY(!end->isVisible());
            QCOMPARE(control<QLabel>(window, "lbGameStatus")->text(), QStringLiteral("Жизни: 3   Значение 1: 0"));
        });
    }

    // A stage whose level or picture cannot be read stops the game with the file's name, before
    // any window opens.
    void aStageThatCannotBeRead_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::newRow("a level") << "levels/third.tmx";
        QTest::newRow("a picture") << "objects/box.bmp";
    }

    void aStageThatCannotBeRead()
    {
        QFETCH(QString, missing);
        QStringList stages = m_stages;
        if (missing.startsWith(QLatin1String("levels/")))
            stages << m_work->file(missing);
        else
            QVERIFY(QFile::remove(m_work->file(missing)));
        QString message;
        try {
            PlayWindow::playGame(stages, nullptr);
        } catch (const gfx::Error &error) {
            message = error.message();
        }
        QVERIFY2(message.contains(QFileInfo(missing).fileName()), qPrintable(message));
        QVERIFY(!QApplication::activeModalWidget());
        const QWidgetList windows = QApplication::topLevelWidgets();
        QVERIFY(std::none_of(windows.cbegin(), windows.cend(), [](QWidget *w) { return qobject_cast<PlayWindow *>(w); }));
    }
};

QTEST_MAIN(PlayWindowStagesTest)
#include "test_windowstages.moc"
