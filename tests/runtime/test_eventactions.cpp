// What the events' actions do: values and lives, picking the touched objects, destroying,
// creating and moving objects, the order of rows within a step, and the level's and the game's
// end.
#include "corefixture.h"
#include "eventfixture.h"

#include <QTest>

using namespace eventfixture;
using runtime::Action;
using runtime::ActionType;
using runtime::ValueName;
using runtime::Condition;
using runtime::Game;
using runtime::Outcome;
using runtime::PointF;
using runtime::World;

namespace {

Condition pressed(const char *code)
{
    return {.type = C::KeyPressed, .key = corefixture::key(code)};
}

Condition objects(int kind, runtime::Relation relation, int value)
{
    return {.type = C::ObjectCount, .kind = kind, .relation = relation, .value = value};
}

Action on(ActionType type, int kind, runtime::Point at = {})
{
    return {.type = type, .kind = kind, .at = at};
}

Action change(ActionType type, ValueName target, int value)
{
    return {.type = type, .target = target, .value = value};
}

Action just(ActionType type)
{
    return {.type = type};
}

PointF positionOf(const World &world, int kind, int nth = 0)
{
    for (const runtime::Actor &actor : world.actors())
        if (actor.kind == kind && nth-- == 0)
            return actor.position;
    return {-1, -1};
}

} // namespace

class EventActionsTest : public QObject {
    Q_OBJECT

private slots:
    // Set and add on each target, with their limits: lives never below 0, the player's speed
    // within 0 ... 100, values at the ends of 32-bit numbers.
    void setAndAdd_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected"); // after the second step
        QTest::newRow("set lives") << int(A::Set) << int(V::Lives) << 7 << 7;
        QTest::newRow("add lives") << int(A::Add) << int(V::Lives) << 2 << 7;
        QTest::newRow("lives stop at 0") << int(A::Add) << int(V::Lives) << -2 << 0;
        QTest::newRow("lives set below 0") << int(A::Set) << int(V::Lives) << -5 << 0;
        QTest::newRow("set speed") << int(A::Set) << int(V::PlayerSpeed) << 60 << 60;
        QTest::newRow("speed stops at 100") << int(A::Add) << int(V::PlayerSpeed) << 40 << 100;
        QTest::newRow("speed stops at 0") << int(A::Add) << int(V::PlayerSpeed) << -20 << 0;
        QTest::newRow("value9 may go below 0") << int(A::Add) << int(V::Value9) << -4 << -8;
        QTest::newRow("value2 stops at the top") << int(A::Add) << int(V::Value2) << 2147483647 << 2147483647;
        QTest::newRow("value2 stops at the bottom") << int(A::Add) << int(V::Value2) << -2147483647 - 1
                                                    << -2147483647 - 1;
    }

    void setAndAdd()
    {
        QFETCH(int, action);
        QFETCH(int, target);
        QFETCH(int, value);
        QFETCH(int, expected);
        const auto name = ValueName(target);
        Game game(World(level({row({when(C::Always)}, {change(ActionType(action), name, value)})})));
        play(game, idle(2));
        const runtime::Actor &hero = game.world().actors()[0];
        const int now = name == V::Lives ? game.lives() : name == V::PlayerSpeed ? hero.steering->speed
                                                                                  : game.value(int(name) - 2);
        QCOMPARE(now, expected);
        // The speed moves the player: at 60, two pixels a step.
        if (name == V::PlayerSpeed && expected == 60) {
            play(game, QStringLiteral("+vp"));
            QCOMPARE(game.world().actors()[0].position, (PointF{2, 0}));
        }
    }

    // Without a player the speed reads 0, setting it does nothing and nothing touches.
    void withoutAPlayer()
    {
        runtime::LevelData unsteered = level({row({when(C::Always)}, {change(A::Set, V::PlayerSpeed, 50)}),
                                              row({{.type = C::PlayerSpeed, .relation = R::Equal, .value = 0}}, {count(1)}),
                                              row({{.type = C::Touches, .kind = coinKind}}, {count(2)})});
        unsteered.objects[0].steering.reset();
        unsteered.objects[0].start = {11, 0}; // over the first coin
        Game game{World(unsteered)};
        QCOMPARE(game.world().focus(), -1);
        play(game, idle(2));
        QCOMPARE(game.value(1), 2);
        QCOMPARE(game.value(2), 0);
    }

    // A row holding touches acts on the touched objects of that kind only; a row without it on
    // every one of the kind.
    void touchedObjectsArePicked()
    {
        Game game(World(level({row({{.type = C::Touches, .kind = coinKind}}, {on(A::Destroy, coinKind), count(1)}),
                               row({pressed("5")}, {on(A::Destroy, coinKind)})})));
        play(game, QStringLiteral("+vp"));
        QCOMPARE(game.value(1), 1);
        QCOMPARE(objectsOf(game.world(), coinKind), 1);
        QCOMPARE(positionOf(game.world(), coinKind), (PointF{40, 0}));
        // Destroyed at once: the same row does not find it again.
        play(game, QStringLiteral(". ."));
        QCOMPARE(game.value(1), 1);
        play(game, QStringLiteral("-vp,t5"));
        QCOMPARE(objectsOf(game.world(), coinKind), 0);
        QCOMPARE(game.world().actors().size(), size_t(2));
        QCOMPARE(game.world().focus(), 0);
    }

    // Counts see a destroyed object gone and a created one there in the rows below, in the same
    // step; a created object takes no part in the rest of its own row.
    void countsAfterDestroyAndCreate()
    {
        Game game(World(level({row({when(C::LevelStart)}, {on(A::Destroy, coinKind)}),
                               row({objects(coinKind, R::Equal, 0)}, {count(1)}),
                               row({pressed("5")}, {on(A::Create, coinKind, {60, 70}), on(A::MoveTo, coinKind, {0, 90})}),
                               row({objects(coinKind, R::Equal, 1)}, {count(2)})})));
        play(game, QStringLiteral("."));
        QCOMPARE(game.value(1), 1);
        QCOMPARE(objectsOf(game.world(), coinKind), 0);
        play(game, QStringLiteral("t5"));
        QCOMPARE(game.value(2), 1);
        // Drawn over all others, where it was created: the move in its own row did not reach it.
        const runtime::Actor &made = game.world().actors().back();
        QCOMPARE(made.kind, coinKind);
        QCOMPARE(made.position, (PointF{60, 70}));
        QCOMPARE(made.size(), (runtime::Size{4, 4}));
        QVERIFY(!made.steering);
        // The next press creates a second one and moves the first.
        play(game, QStringLiteral("t5"));
        QCOMPARE(objectsOf(game.world(), coinKind), 2);
        QCOMPARE(positionOf(game.world(), coinKind, 0), (PointF{0, 90}));
        QCOMPARE(positionOf(game.world(), coinKind, 1), (PointF{60, 70}));
    }

    // A created copy of an object on a path goes along the path laid out from where it was made;
    // a moved one goes along it from its new place, from the path's start.
    void objectsOnPathsMoveOnFromTheirNewPlace()
    {
        Game game(World(level({row({pressed("5")}, {on(A::MoveTo, enemyKind, {20, 30})}),
                               row({pressed("6")}, {on(A::Create, enemyKind, {0, 80})})})));
        play(game, idle(4));
        QCOMPARE(positionOf(game.world(), enemyKind), (PointF{104, 50}));
        play(game, QStringLiteral("t5"));
        QCOMPARE(positionOf(game.world(), enemyKind), (PointF{20, 30}));
        play(game, QStringLiteral("t6 . ."));
        QCOMPARE(positionOf(game.world(), enemyKind), (PointF{23, 30}));
        QCOMPARE(positionOf(game.world(), enemyKind, 1), (PointF{2, 80}));
    }

    // Objects are created while fewer than 1000 are in the level, so that a row creating one
    // every step cannot take all memory.
    void createdObjectsAreCapped()
    {
        Game game(World(level({row({when(C::Always)}, {on(A::Create, coinKind, {150, 90})})})));
        play(game, idle(int(runtime::EventRunner::mostObjects)));
        QCOMPARE(game.world().actors().size(), runtime::EventRunner::mostObjects);
        play(game, idle(3));
        QCOMPARE(game.world().actors().size(), runtime::EventRunner::mostObjects);
        QCOMPARE(objectsOf(game.world(), coinKind), int(runtime::EventRunner::mostObjects) - 2);
    }

    // A row below sees what a row above changed in the same step; a row above sees it in the
    // next step.
    void rowsRunTopToBottom()
    {
        const Condition valueIsOne{.type = C::Compare, .relation = R::Equal, .a = {V::Value1}, .b = {std::nullopt, 1}};
        Game game(World(level({row({valueIsOne}, {count(2)}),
                               row({when(C::Always)}, {change(A::Set, V::Value1, 1)}),
                               row({valueIsOne}, {count(3)})})));
        play(game, QStringLiteral("."));
        QCOMPARE(game.value(2), 0);
        QCOMPARE(game.value(3), 1);
        play(game, QStringLiteral("."));
        QCOMPARE(game.value(2), 1);
        QCOMPARE(game.value(3), 2);
    }

    // restart-level: after its step the level is as loaded (objects and places, destroyed ones
    // back, created ones gone, the timer at 0, level-start holding again); lives and values stay.
    void restartLevel()
    {
        Game game(World(level({row({when(C::LevelStart)}, {count(1), on(A::Destroy, coinKind)}),
                               row({pressed("6")}, {on(A::Create, enemyKind, {0, 0}), change(A::Add, V::Lives, 4)}),
                               row({pressed("5")}, {just(A::RestartLevel), count(2)}),
                               row({pressed("5")}, {count(3)})})));
        play(game, QStringLiteral("+vp . t6 ."));
        QCOMPARE(game.world().actors()[0].position, (PointF{4, 0}));
        QCOMPARE(objectsOf(game.world(), enemyKind), 2);
        QCOMPARE(objectsOf(game.world(), coinKind), 0);
        // The rows below the restart still run in its step.
        play(game, QStringLiteral("-vp,t5"));
        QCOMPARE(game.value(3), 1);
        QCOMPARE(game.world().actors().size(), size_t(4));
        QCOMPARE(game.world().actors()[0].position, (PointF{0, 0}));
        QCOMPARE(objectsOf(game.world(), coinKind), 2);
        QCOMPARE(objectsOf(game.world(), enemyKind), 1);
        QCOMPARE(positionOf(game.world(), enemyKind), (PointF{100, 50}));
        QCOMPARE(game.timer(), 0);
        QCOMPARE(game.lives(), 7);
        QCOMPARE(game.value(1), 1);
        QCOMPARE(game.outcome(), Outcome::Playing);
        // The first step after it is the level's first again.
        play(game, QStringLiteral("."));
        QCOMPARE(game.value(1), 2);
        QCOMPARE(objectsOf(game.world(), coinKind), 0);
        QCOMPARE(game.timer(), 1);
    }

    // end-level: the rest of the rows run, then the rows holding level-end once more; that step is
    // the level's last and no later one changes anything.
    void endLevel()
    {
        Game game(World(level({row({pressed("5")}, {just(A::EndLevel)}),
                               row({when(C::Always)}, {count(1)}),
                               row({when(C::LevelEnd), pressed("5")}, {count(2)}),
                               row({when(C::LevelEnd), pressed("6")}, {count(3)})})));
        play(game, QStringLiteral("+vp . t5"));
        QCOMPARE(game.outcome(), Outcome::LevelEnded);
        QCOMPARE(game.value(1), 3);
        QCOMPARE(game.value(2), 1);
        QCOMPARE(game.value(3), 0);
        const PointF last = game.world().actors()[0].position;
        QCOMPARE(last, (PointF{3, 0}));
        play(game, QStringLiteral("t5 . ."));
        QCOMPARE(game.value(1), 3);
        QCOMPARE(game.value(2), 1);
        QCOMPARE(game.world().actors()[0].position, last);
        game.startClock(0);
        QCOMPARE(game.advance(corefixture::stepTime(3)), 0);
        QCOMPARE(game.world().actors()[0].position, last);
    }

    // Of several ends in one step, game-over wins over end-level, which wins over restart-level;
    // the order of the actions does not matter.
    void endsInOneStep_data()
    {
        QTest::addColumn<QList<int>>("actions");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("restarted");
        const int over = int(A::GameOver), end = int(A::EndLevel), restart = int(A::RestartLevel);
        QTest::newRow("game over") << QList<int>{over} << int(Outcome::GameOver) << false;
        QTest::newRow("restart, end, game over") << QList<int>{restart, end, over} << int(Outcome::GameOver) << false;
        QTest::newRow("game over, end") << QList<int>{over, end} << int(Outcome::GameOver) << false;
        QTest::newRow("restart, end") << QList<int>{restart, end} << int(Outcome::LevelEnded) << false;
        QTest::newRow("end, restart") << QList<int>{end, restart} << int(Outcome::LevelEnded) << false;
        QTest::newRow("restart") << QList<int>{restart} << int(Outcome::Playing) << true;
    }

    void endsInOneStep()
    {
        QFETCH(QList<int>, actions);
        QFETCH(int, outcome);
        QFETCH(bool, restarted);
        std::vector<Action> ends;
        for (int type : actions)
            ends.push_back(just(ActionType(type)));
        Game game(World(level({row({pressed("5")}, ends)})));
        play(game, QStringLiteral("+vp . -vp,t5"));
        QCOMPARE(int(game.outcome()), outcome);
        QCOMPARE(game.world().actors()[0].position, (restarted ? PointF{0, 0} : PointF{2, 0}));
        // A level that starts again plays on; one that ended stays as it was.
        play(game, QStringLiteral("+vp . ."));
        QCOMPARE(game.world().actors()[0].position, (restarted ? PointF{3, 0} : PointF{2, 0}));
    }

    // The game starting again brings back the lives, values, timer and outcome; the same keys at
    // the same steps give the same frames.
    void restartingTheGame()
    {
        Game game(World(level({row({pressed("5")}, {change(A::Add, V::Lives, -3), count(4), on(A::Create, coinKind, {30, 30})}),
                               row({when(C::PlayerLivesZero)}, {just(A::GameOver)})})));
        game.setScreen({50, 40});
        const QString script = QStringLiteral("+vp . t5,-vp . .");
        play(game, script);
        QCOMPARE(game.outcome(), Outcome::GameOver);
        QCOMPARE(game.lives(), 0);
        runtime::Image first;
        game.draw(first);
        game.restart(0);
        QCOMPARE(game.outcome(), Outcome::Playing);
        QCOMPARE(game.lives(), runtime::EventRunner::startLives);
        QCOMPARE(game.value(4), 0);
        QCOMPARE(game.timer(), 0);
        QCOMPARE(objectsOf(game.world(), coinKind), 2);
        play(game, script);
        runtime::Image second;
        game.draw(second);
        QCOMPARE(second, first);
        QCOMPARE(game.value(4), 1);
        // The created coin shows where it was made.
        QCOMPARE(second.at(30 - 0, 30), runtime::rgba('c', 0, 0));
    }

    // The numbered values the rows compare or change, for the host to show.
    void valuesUsed()
    {
        const Game game(World(level(
            {row({{.type = C::Compare, .a = {V::Value7}, .b = {V::Lives}}}, {change(A::Set, V::Value2, 1)}),
             row({{.type = C::Compare, .a = {V::Timer}, .b = {V::Value2}}}, {change(A::Add, V::Lives, 1)})})));
        QCOMPARE(game.valuesUsed(), (std::vector<int>{2, 7}));
        QVERIFY(game.hasEvents());
        QVERIFY(!Game(World(level())).hasEvents());
    }
};

QTEST_APPLESS_MAIN(EventActionsTest)
#include "test_eventactions.moc"
