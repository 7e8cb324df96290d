// The play window's keys, driven by a test clock: the keyboard's and the keypad's keys steer the
// walker, pause and step, F5 starts over, and one tick runs at most five steps.
#include "level/model/levelstate.h"
#include "windowfixture.h"
#include "support/testsupport.h"
#include "widgets/picturebox.h"
#include "widgets/speedbutton.h"

#include <QPushButton>
#include <QTest>

#include <cmath>

using testsupport::control;

class PlayWindowKeysTest : public QObject, protected windowfixture::Fixture {
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void keyboardSteersTheWalker()
    {
        playWith([this](PlayWindow *window) {
            QCOMPARE(walkerAt(window), QPointF(300, 200));
            // No click first: the keys reach the game as the window opens.
            keyPress(window, Qt::Key_Right);
            run(window, 10);
            QCOMPARE(walkerAt(window), QPointF(320, 200));
            verifyScreenShowsTheGame(window);
            keyRelease(window, Qt::Key_Right);
            run(window, 10);
            QCOMPARE(walkerAt(window), QPointF(320, 200));

            keyPress(window, Qt::Key_Up);
            keyPress(window, Qt::Key_Left);
            run(window, 10);
            const double diagonal = 20 * M_SQRT1_2;
            QVERIFY(std::abs(walkerAt(window).x() - (320 - diagonal)) < 1e-9);
            QVERIFY(std::abs(walkerAt(window).y() - (200 - diagonal)) < 1e-9);
            keyRelease(window, Qt::Key_Up);
            keyRelease(window, Qt::Key_Left);

            // A key no object uses, and a digit from the numeric pad, move nothing.
            const QPointF still = walkerAt(window);
            keyPress(window, Qt::Key_6, Qt::KeypadModifier);
            keyPress(window, Qt::Key_A);
            run(window, 10);
            QCOMPARE(walkerAt(window), still);
            verifyScreenShowsTheGame(window);
        });
    }

    void keypadButtonsSteerTheWalker()
    {
        playWith([this](PlayWindow *window) {
            auto *down = control<ui::SpeedButton>(window, "key_vn");
            QTest::mousePress(down, Qt::LeftButton);
            run(window, 10);
            QCOMPARE(walkerAt(window), QPointF(300, 220));
            QTest::mouseRelease(down, Qt::LeftButton);
            run(window, 10);
            QCOMPARE(walkerAt(window), QPointF(300, 220));

            // Held from both the keyboard and the keypad, the key stays held until both let go.
            keyPress(window, Qt::Key_Down);
            QTest::mousePress(down, Qt::LeftButton);
            QTest::mouseRelease(down, Qt::LeftButton);
            run(window, 5);
            QCOMPARE(walkerAt(window), QPointF(300, 230));
            keyRelease(window, Qt::Key_Down);
            run(window, 5);
            QCOMPARE(walkerAt(window), QPointF(300, 230));

            // "enter" from its button: the walker has no attack, so it rests on.
            auto *enter = control<ui::SpeedButton>(window, "key_enter");
            QTest::mousePress(enter, Qt::LeftButton);
            run(window, 2);
            QCOMPARE(int(window->game().world().actors()[1].animation.kind()), int(runtime::AnimationKind::Rest));
            QTest::mouseRelease(enter, Qt::LeftButton);
        });
    }

    void pauseAndStep()
    {
        playWith([this](PlayWindow *window) {
            auto *pause = control<QPushButton>(window, "btPause");
            auto *step = control<QPushButton>(window, "btStep");
            QVERIFY(!step->isEnabled());
            keyPress(window, Qt::Key_P);
            QVERIFY(pause->isChecked());
            QVERIFY(step->isEnabled());

            keyPress(window, Qt::Key_Right);
            run(window, 10);
            QCOMPARE(walkerAt(window), QPointF(300, 200));
            keyPress(window, Qt::Key_Period);
            QCOMPARE(walkerAt(window), QPointF(302, 200));
            verifyScreenShowsTheGame(window);
            QTest::mouseClick(step, Qt::LeftButton);
            QCOMPARE(walkerAt(window), QPointF(304, 200));

            // Resuming owes nothing for the pause.
            QTest::mouseClick(pause, Qt::LeftButton);
            QVERIFY(!pause->isChecked());
            QVERIFY(!step->isEnabled());
            run(window, 1);
            QCOMPARE(walkerAt(window), QPointF(306, 200));
            // The period steps only while paused.
            keyPress(window, Qt::Key_Period);
            QCOMPARE(walkerAt(window), QPointF(306, 200));

            // A second of time in one tick runs five steps, no more; the game goes on from there.
            m_steps += 60;
            window->tick();
            QCOMPARE(walkerAt(window), QPointF(316, 200));
            run(window, 3);
            QCOMPARE(walkerAt(window), QPointF(322, 200));
        });
    }

    void f5StartsOver()
    {
        playWith([this](PlayWindow *window) {
            const QImage first = gameFrame(window);
            keyPress(window, Qt::Key_Down);
            run(window, 13);
            QCOMPARE(walkerAt(window), QPointF(300, 226));
            keyRelease(window, Qt::Key_Down);
            keyPress(window, Qt::Key_F5);
            QCOMPARE(walkerAt(window), QPointF(300, 200));
            QCOMPARE(control<ui::PictureBox>(window, "imScreen")->picture(), first);
            run(window, 1);
            QCOMPARE(walkerAt(window), QPointF(300, 200));
        });
    }
};

QTEST_MAIN(PlayWindowKeysTest)
#include "test_windowkeys.moc"
