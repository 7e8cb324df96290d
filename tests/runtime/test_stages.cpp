// A game of stages in the core: the wait after a stage's end (1.5 s or a key), the next stage
// with the lives and values carried and its timer from 0, restart-level within a stage, the game's
// end after the last stage, game over and a key back to stage 1, and a level alone as before.
#include "corefixture.h"
#include "eventfixture.h"

#include <QTest>

using namespace eventfixture;
using runtime::Action;
using runtime::Condition;
using runtime::EndBand;
using runtime::Game;
using runtime::LevelData;

namespace {

Condition pressed(const char *code)
{
    return {.type = C::KeyPressed, .key = corefixture::key(code)};
}

Action just(runtime::ActionType type)
{
    return {.type = type};
}

Action add(V target, int value)
{
    return {.type = A::Add, .target = target, .value = value};
}

// The fixture's level with the hero starting at `heroAt`, so that each stage shows where it is.
LevelData stage(runtime::Point heroAt, std::vector<runtime::EventRow> events)
{
    LevelData made = level(std::move(events));
    made.objects[0].start = heroAt;
    return made;
}

// Stage 1: value1 counts its steps, "5" takes a life and ends it, "0" ends the game. Stage 2,
// the hero at 50, 50: value2 grows by 5 at its start, "1" counts in value3, "7" starts it again,
// "9" ends it, "0" ends the game. Stage 3, the hero at 100, 20: "9" ends it.
std::vector<LevelData> threeStages()
{
    return {
        stage({0, 0},
              {row({when(C::Always)}, {count(1)}),
               row({pressed("5")}, {add(V::Lives, -1), just(A::EndLevel)}),
               row({pressed("0")}, {just(A::GameOver)})}),
        stage({50, 50},
              {row({when(C::LevelStart)}, {add(V::Value2, 5)}),
               row({pressed("1")}, {count(3)}),
               row({pressed("7")}, {just(A::RestartLevel)}),
               row({pressed("9")}, {just(A::EndLevel)}),
               row({pressed("0")}, {just(A::GameOver)})}),
        stage({100, 20}, {row({pressed("9")}, {just(A::EndLevel)})}),
    };
}

runtime::PointF heroAt(const Game &game)
{
    return game.world().actors().at(0).position;
}

runtime::Image frameOf(const Game &game)
{
    runtime::Image frame;
    game.draw(frame);
    return frame;
}

} // namespace

Q_DECLARE_METATYPE(runtime::EndBand)

class StagesTest : public QObject {
    Q_OBJECT

private slots:
    // After stage 1 ends the band "level done" stays over its last frame until the 90th step, or
    // until the step after a key went down; the key that ends the wait is no press in stage 2,
    // and a key held since before the end ends nothing.
    void waitAfterAStage_data()
    {
        QTest::addColumn<QString>("before"); // played before "5" ends stage 1
        QTest::addColumn<QString>("wait");   // played after that step
        QTest::addColumn<int>("starts");     // the step of `wait` after which stage 2 plays
        QTest::newRow("1.5 s") << "." << idle(100) << 90;
        QTest::newRow("a key at once") << "." << QStringLiteral("t1 ") + idle(5) << 1;
        QTest::newRow("a key after 1 s") << "." << idle(59) + QStringLiteral(" t1 ") + idle(5) << 60;
        QTest::newRow("an arrow pressed and held") << "." << idle(10) + QStringLiteral(" +vp ") + idle(5) << 11;
        QTest::newRow("a key held since before the end") << "+1" << idle(100) << 90;
    }

    void waitAfterAStage()
    {
        QFETCH(QString, before);
        QFETCH(QString, wait);
        QFETCH(int, starts);
        Game game(runtime::gameOf(threeStages()));
        game.setScreen({60, 40});
        QCOMPARE(game.stage(), 1);
        QCOMPARE(game.stageCount(), 3);
        play(game, before + QStringLiteral(" t5"));
        QCOMPARE(game.band(), EndBand::LevelDone);
        const runtime::Image last = frameOf(game);
        const QStringList tokens = wait.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (int n = 1; n <= tokens.size(); ++n) {
            play(game, tokens[n - 1]);
            const QString at = QStringLiteral("step %1").arg(n);
            if (n < starts) {
                QVERIFY2(game.stage() == 1 && game.band() == EndBand::LevelDone, qPrintable(at));
                QVERIFY2(frameOf(game) == last, qPrintable(at));
            } else {
                QVERIFY2(game.stage() == 2 && game.band() == EndBand::None, qPrintable(at));
            }
        }
        QCOMPARE(game.value(3), 0);
        // Stage 2 from its start: it has played the steps since.
        QCOMPARE(game.timer(), int((tokens.size() - starts) * 100 / 60));
    }

    // Lives and values go on into the next stage; its timer and its level-start begin anew.
    void livesAndValuesCarriedTimerAnew()
    {
        Game game(runtime::gameOf(threeStages()));
        play(game, idle(29) + QStringLiteral(" t5"));
        QCOMPARE(game.value(1), 30);
        QCOMPARE(game.lives(), 2);
        QCOMPARE(game.timer(), 50);
        play(game, QStringLiteral("t2"));
        QCOMPARE(game.stage(), 2);
        QCOMPARE(heroAt(game), runtime::PointF(50, 50));
        QCOMPARE(game.timer(), 0);
        QCOMPARE(game.lives(), 2);
        QCOMPARE(game.value(1), 30);
        QCOMPARE(game.value(2), 0);
        play(game, idle(6));
        QCOMPARE(game.timer(), 10);
        QCOMPARE(game.value(2), 5);
        QCOMPARE(game.value(1), 30);
        QCOMPARE(game.valuesUsed(), (std::vector<int>{1, 2, 3}));
    }

    // restart-level starts the playing stage again, keeping what the game counted.
    void restartLevelKeepsTheStage()
    {
        Game game(runtime::gameOf(threeStages()));
        play(game, QStringLiteral("t5 t1 +vp ") + idle(10) + QStringLiteral(" -vp t1 ."));
        QCOMPARE(game.stage(), 2);
        QCOMPARE(heroAt(game), runtime::PointF(61, 50));
        QCOMPARE(game.value(3), 1);
        play(game, QStringLiteral("t7"));
        QCOMPARE(game.stage(), 2);
        QCOMPARE(game.band(), EndBand::None);
        QCOMPARE(heroAt(game), runtime::PointF(50, 50));
        QCOMPARE(game.timer(), 0);
        QCOMPARE(game.value(3), 1);
        QCOMPARE(game.lives(), 2);
        play(game, QStringLiteral("."));
        QCOMPARE(game.value(2), 10);
    }

    // The game ends where it ended, whatever comes after.
    void theEnd_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("stages");
        QTest::addColumn<int>("stage");
        QTest::addColumn<EndBand>("band");
        QTest::newRow("past the last stage") << "t5 t1 t9 t9 t9" << 3 << 3 << EndBand::GameDone;
        QTest::newRow("a game of one stage") << "t5" << 1 << 1 << EndBand::LevelDone;
        QTest::newRow("game over, one stage") << "t0" << 1 << 1 << EndBand::GameOver;
    }

    void theEnd()
    {
        QFETCH(QString, script);
        QFETCH(int, stages);
        QFETCH(int, stage);
        QFETCH(EndBand, band);
        std::vector<LevelData> levels = threeStages();
        levels.resize(std::size_t(stages));
        Game game(runtime::gameOf(levels));
        game.setScreen({60, 40});
        play(game, script);
        QCOMPARE(game.stage(), stage);
        QCOMPARE(game.band(), band);
        const runtime::Image last = frameOf(game);
        const int lives = game.lives();
        play(game, idle(200) + QStringLiteral(" t1 t9 +vp t0 ") + idle(100));
        QCOMPARE(game.stage(), stage);
        QCOMPARE(game.band(), band);
        QCOMPARE(game.lives(), lives);
        QVERIFY(frameOf(game) == last);
    }

    // "Game over" stays until a key goes down; the step after it, stage 1 plays with 3 lives and
    // the values at 0.
    void gameOverAndAKey()
    {
        Game game(runtime::gameOf(threeStages()));
        play(game, QStringLiteral("t5 t1 t1 t0"));
        QCOMPARE(game.stage(), 2);
        QCOMPARE(game.band(), EndBand::GameOver);
        QCOMPARE(game.lives(), 2);
        play(game, idle(300));
        QCOMPARE(game.band(), EndBand::GameOver);
        QCOMPARE(game.stage(), 2);
        play(game, QStringLiteral("+3"));
        QCOMPARE(game.stage(), 1);
        QCOMPARE(game.band(), EndBand::None);
        QCOMPARE(game.lives(), 3);
        QCOMPARE(game.value(1), 0);
        QCOMPARE(game.value(3), 0);
        QCOMPARE(heroAt(game), runtime::PointF(0, 0));
        play(game, QStringLiteral("-3 ."));
        QCOMPARE(game.value(1), 2);
    }

    // A level alone plays as before: game over stays whatever keys go down.
    void aLevelAloneStaysOver()
    {
        Game game{runtime::World(threeStages()[0])};
        QCOMPARE(game.stageCount(), 1);
        play(game, QStringLiteral("t0 ") + idle(10) + QStringLiteral(" t1 t5 ") + idle(100));
        QCOMPARE(game.band(), EndBand::GameOver);
        QCOMPARE(game.outcome(), runtime::Outcome::GameOver);
        QCOMPARE(game.value(1), 1);
    }

    // F5 in the play window starts the whole game again, from any stage.
    void restartGoesBackToStageOne()
    {
        Game game(runtime::gameOf(threeStages()));
        play(game, QStringLiteral("t5 t1 t9 t1"));
        QCOMPARE(game.stage(), 3);
        game.restart(0);
        QCOMPARE(game.stage(), 1);
        QCOMPARE(game.band(), EndBand::None);
        QCOMPARE(game.lives(), 3);
        QCOMPARE(game.value(2), 0);
        QCOMPARE(heroAt(game), runtime::PointF(0, 0));
    }

    // Real time goes on through the wait: 1.5 s after the end, stage 2 plays; a paused game
    // waits too.
    void theWaitInRealTime()
    {
        Game game(runtime::gameOf(threeStages()));
        game.startClock(0);
        play(game, QStringLiteral("t5"));
        qint64 step = 0;
        for (; step < runtime::Game::levelDoneSteps - 1; ++step)
            QCOMPARE(game.advance(corefixture::stepTime(step + 1)), 1);
        QCOMPARE(game.stage(), 1);
        game.setPaused(true, corefixture::stepTime(step));
        QCOMPARE(game.advance(corefixture::stepTime(step + 30)), 0);
        QCOMPARE(game.stage(), 1);
        game.setPaused(false, corefixture::stepTime(step + 30));
        QVERIFY(game.advance(corefixture::stepTime(step + 32)) >= 1);
        QCOMPARE(game.stage(), 2);
    }

    // The same keys at the same steps give the same frames, through the waits and the stages.
    void sameKeysSameFrames()
    {
        const QString script = QStringLiteral("+vp ") + idle(20) + QStringLiteral(" t5 ") + idle(95)
                               + QStringLiteral(" +vn ") + idle(10) + QStringLiteral(" t9 t4 -vn ") + idle(8);
        QList<runtime::Image> frames[2];
        for (QList<runtime::Image> &shown : frames) {
            Game game(runtime::gameOf(threeStages()));
            game.setScreen({80, 60});
            for (const QString &token : script.split(QLatin1Char(' '))) {
                play(game, token);
                shown << frameOf(game);
            }
            QCOMPARE(game.stage(), 3);
        }
        QVERIFY(frames[0] == frames[1]);
        QVERIFY(frames[0].first() != frames[0].last());
    }
};

QTEST_APPLESS_MAIN(StagesTest)
#include "test_stages.moc"
