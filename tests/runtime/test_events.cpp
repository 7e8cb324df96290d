// When each condition of the level's events holds: the edges of key presses, double presses,
// the timer, object counts, zones and touching, step by step.
#include "corefixture.h"
#include "eventfixture.h"

#include <QTest>

using namespace eventfixture;
using runtime::Condition;
using runtime::Game;
using runtime::Key;
using runtime::Operand;
using runtime::World;

namespace {

// A game whose only row adds 1 to value1 whenever `condition` holds.
Game countingGame(const Condition &condition)
{
    return Game(World(level({row({condition}, {count(1)})})));
}

Condition key(C type, const char *code)
{
    return {.type = type, .key = corefixture::key(code)};
}

Condition timed(C type, int time)
{
    return {.type = type, .time = time};
}

} // namespace

class EventConditionsTest : public QObject {
    Q_OBJECT

private slots:
    // The steps (from 1) in which the condition holds while the script plays.
    void holdsInSteps_data()
    {
        QTest::addColumn<Condition>("condition");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QList<int>>("steps");
        QTest::newRow("always") << when(C::Always) << idle(3) << QList<int>{1, 2, 3};
        QTest::newRow("never") << when(C::Never) << idle(3) << QList<int>{};

        const Condition five = key(C::KeyPressed, "5");
        QTest::newRow("pressed, not while held") << five << "+5 . . -5 . +5" << QList<int>{1, 6};
        QTest::newRow("tapped between two steps") << five << ". t5 ." << QList<int>{2};
        QTest::newRow("let go and pressed again between two steps") << five << "+5 . -5,+5 ." << QList<int>{1, 3};
        QTest::newRow("other keys") << five << "+4 t6 -4" << QList<int>{};
        QTest::newRow("any key, not a release")
            << when(C::AnyKeyPressed) << "+4 . +5 -4 t6 -5" << QList<int>{1, 3, 5};

        const Condition twice = key(C::KeyDoublePressed, "5");
        QTest::newRow("double, 18 steps apart") << twice << QStringLiteral("t5 ") + idle(17) + QStringLiteral(" t5") << QList<int>{19};
        QTest::newRow("double, 19 steps apart") << twice << QStringLiteral("t5 ") + idle(18) + QStringLiteral(" t5") << QList<int>{};
        QTest::newRow("double, the completing press pairs no more")
            << twice << "t5 t5 t5 t5 t5" << QList<int>{2, 4};
        QTest::newRow("double, held is one press") << twice << "+5 . . -5" << QList<int>{};
        QTest::newRow("double, two other keys") << twice << "t4 t4 t5 t6" << QList<int>{};

        QTest::newRow("level start") << when(C::LevelStart) << idle(3) << QList<int>{1};
        QTest::newRow("level end, never in the pass") << when(C::LevelEnd) << idle(3) << QList<int>{};

        // The timer after k steps is k * 100 / 60: 1, 3, 5, 6, 8, 10 ... 98 (59), 100 (60), 101.
        QTest::newRow("timer equals 0") << timed(C::TimerEquals, 0) << idle(3) << QList<int>{1};
        QTest::newRow("timer equals 5, reached") << timed(C::TimerEquals, 5) << idle(6) << QList<int>{3};
        QTest::newRow("timer equals 4, passed") << timed(C::TimerEquals, 4) << idle(6) << QList<int>{3};
        QTest::newRow("timer equals 1 s") << timed(C::TimerEquals, 100) << idle(70) << QList<int>{60};
        QTest::newRow("timer greater than 1 s") << timed(C::TimerGreater, 100) << idle(65) << range(61, 65);
        QTest::newRow("timer less than 5") << timed(C::TimerLess, 5) << idle(6) << QList<int>{1, 2};
        QTest::newRow("every 0,50 s") << timed(C::Every, 50) << idle(100) << QList<int>{30, 60, 90};
        QTest::newRow("every 0,01 s") << timed(C::Every, 1) << idle(4) << QList<int>{1, 2, 3, 4};
        QTest::newRow("every 0 never") << timed(C::Every, 0) << idle(3) << QList<int>{};

        QTest::newRow("compare timer >= 10")
            << Condition{.type = C::Compare, .relation = R::GreaterOrEqual, .a = {V::Timer}, .b = {std::nullopt, 10}}
            << idle(8) << range(6, 8);
        QTest::newRow("compare 3 = lives")
            << Condition{.type = C::Compare, .relation = R::Equal, .a = {std::nullopt, 3}, .b = {V::Lives}} << idle(2)
            << QList<int>{1, 2};
        // The row counts into the value it compares.
        QTest::newRow("compare value1 < 3")
            << Condition{.type = C::Compare, .relation = R::Less, .a = {V::Value1}, .b = {std::nullopt, 3}} << idle(5)
            << QList<int>{1, 2, 3};
        QTest::newRow("compare player speed != 30")
            << Condition{.type = C::Compare, .relation = R::NotEqual, .a = {V::PlayerSpeed}, .b = {std::nullopt, 30}}
            << idle(2) << QList<int>{};
        QTest::newRow("player speed = 30")
            << Condition{.type = C::PlayerSpeed, .relation = R::Equal, .value = 30} << idle(2) << QList<int>{1, 2};
        QTest::newRow("player speed > 30")
            << Condition{.type = C::PlayerSpeed, .relation = R::Greater, .value = 30} << idle(2) << QList<int>{};
        QTest::newRow("player lives <= 3")
            << Condition{.type = C::PlayerLives, .relation = R::LessOrEqual, .value = 3} << idle(2) << QList<int>{1, 2};
        QTest::newRow("lives zero, with 3 lives") << when(C::PlayerLivesZero) << idle(2) << QList<int>{};

        QTest::newRow("two coins")
            << Condition{.type = C::ObjectCount, .kind = coinKind, .relation = R::Equal, .value = 2} << idle(2)
            << QList<int>{1, 2};
        QTest::newRow("one hero")
            << Condition{.type = C::ObjectCount, .kind = heroKind, .relation = R::Equal, .value = 1} << idle(1)
            << QList<int>{1};
        // The hero's right edge touches the first coin's left edge: only moving one pixel makes
        // them share pixels.
        const Condition touchesCoin{.type = C::Touches, .kind = coinKind};
        QTest::newRow("touching edges are no touch") << touchesCoin << idle(3) << QList<int>{};
        QTest::newRow("touches after moving a pixel") << touchesCoin << ". +vp . -vp ." << range(2, 5);
        QTest::newRow("touches no enemy far away")
            << Condition{.type = C::Touches, .kind = enemyKind} << "+vp . ." << QList<int>{};
        QTest::newRow("the player touches not itself")
            << Condition{.type = C::Touches, .kind = heroKind} << "+vp . ." << QList<int>{};
    }

    void holdsInSteps()
    {
        QFETCH(Condition, condition);
        QFETCH(QString, script);
        QFETCH(QList<int>, steps);
        Game game = countingGame(condition);
        QCOMPARE(stepsCounted(game, script), steps);
    }

    // Objects count in a zone when their drawn rectangle shares pixels with it; edges that only
    // touch do not count. The first coin covers 10 ... 13 x 0 ... 3, the second 40 ... 43 x 0 ... 3.
    void zoneEdges_data()
    {
        QTest::addColumn<runtime::Rect>("zone");
        QTest::addColumn<int>("coins");
        QTest::newRow("one pixel of the coin") << runtime::Rect{13, 3, 5, 5} << 1;
        QTest::newRow("inside the coin") << runtime::Rect{11, 1, 1, 1} << 1;
        QTest::newRow("touching its right edge") << runtime::Rect{14, 0, 5, 5} << 0;
        QTest::newRow("touching its left edge") << runtime::Rect{5, 0, 5, 4} << 0;
        QTest::newRow("touching its bottom edge") << runtime::Rect{10, 4, 4, 4} << 0;
        QTest::newRow("touching its top edge") << runtime::Rect{10, -3, 4, 3} << 0;
        QTest::newRow("no width") << runtime::Rect{11, 0, 0, 4} << 0;
        QTest::newRow("both coins, not the hero") << runtime::Rect{0, 0, 100, 10} << 2;
    }

    void zoneEdges()
    {
        QFETCH(runtime::Rect, zone);
        QFETCH(int, coins);
        for (int value = 0; value <= 2; ++value) {
            const Condition inZone{
                .type = C::ZoneCount, .kind = coinKind, .relation = R::Equal, .value = value, .zone = zone};
            Game game = countingGame(inZone);
            QCOMPARE(stepsCounted(game, idle(1)), value == coins ? QList<int>{1} : QList<int>{});
        }
    }

    // The timer after k steps, and after a reset: from 0 for the rest of that step, then counting
    // anew; every counts from the reset too.
    void everyAfterAReset()
    {
        // Row 1 counts every 0,50 s; row 2 resets the timer when 5 is pressed; row 3 counts in
        // value2 while the timer reads 0.
        Game game(World(level({row({timed(C::Every, 50)}, {count(1)}),
                               row({key(C::KeyPressed, "5")}, {{.type = A::ResetTimer}}),
                               row({timed(C::TimerEquals, 0)}, {count(2)})})));
        play(game, idle(3));
        QCOMPARE(game.timer(), 5);
        play(game, idle(37));
        QCOMPARE(game.timer(), 66);
        QCOMPARE(game.value(1), 1); // at step 30
        // Reset in step 41: every would have held at step 60; now it holds 30 steps after the
        // reset, at step 71.
        QCOMPARE(stepsCounted(game, QStringLiteral("t5 ") + idle(40)), (QList<int>{31}));
        QCOMPARE(game.timer(), 66);
        // Timer equals 0 held in the first step and in the first after the reset (not in the
        // reset's own step, where row 3 already saw 0).
        QCOMPARE(game.value(2), 2);
    }

    // Lives become 0 once however long they stay 0, and again after they rose; the row that
    // lowers them may stand above or below the row that waits for 0.
    void livesBecomeZeroOnce_data()
    {
        QTest::addColumn<bool>("loweringRowFirst");
        QTest::addColumn<QList<int>>("steps");
        QTest::newRow("lowered above") << true << QList<int>{3, 9};
        QTest::newRow("lowered below, seen in the next step") << false << QList<int>{4, 10};
    }

    void livesBecomeZeroOnce()
    {
        QFETCH(bool, loweringRowFirst);
        QFETCH(QList<int>, steps);
        const runtime::EventRow lower = row({key(C::KeyPressed, "5")}, {{.type = A::Add, .target = V::Lives, .value = -1}});
        const runtime::EventRow raise = row({key(C::KeyPressed, "6")}, {{.type = A::Set, .target = V::Lives, .value = 2}});
        const runtime::EventRow zero = row({when(C::PlayerLivesZero)}, {count(1)});
        Game game(World(level(loweringRowFirst ? std::vector{lower, raise, zero} : std::vector{zero, raise, lower})));
        // Three presses take the lives to 0, a fourth keeps them there; 6 gives 2 back, two
        // presses take them to 0 again.
        QCOMPARE(stepsCounted(game, QStringLiteral("t5 t5 t5 t5 . . t6 t5 t5 . .")), steps);
        QCOMPARE(game.lives(), 0);
    }

    // A row's conditions are read in order and the first that fails ends the row: a later
    // condition with a memory is not read.
    void laterConditionsAreNotRead()
    {
        Game game(World(level({row({key(C::KeyPressed, "5"), when(C::PlayerLivesZero)}, {count(1)}),
                               row({when(C::LevelStart)}, {{.type = A::Set, .target = V::Lives, .value = 0}})})));
        // Lives are 0 from step 1, but the row's second condition is read only in step 4.
        QCOMPARE(stepsCounted(game, QStringLiteral(". . . t5 t5")), (QList<int>{4}));
    }
};

QTEST_APPLESS_MAIN(EventConditionsTest)
#include "test_events.moc"
