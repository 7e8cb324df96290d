// The clock that turns the real time into fixed steps of 1/60 s, and how long it is until the
// next step is due.
#include "corefixture.h"
#include "runtime/game.h"
#include "runtime/stepclock.h"

#include <QTest>

using corefixture::stepTime;

namespace {

// Every clock in these tests starts here, so no result depends on starting at 0.
constexpr qint64 start = 123'456'789;

} // namespace

class ClockTest : public QObject {
    Q_OBJECT

private slots:
    void stepClock_data()
    {
        QTest::addColumn<QList<qint64>>("ticks"); // nanoseconds after the start
        QTest::addColumn<QList<int>>("steps");
        QTest::newRow("no time") << QList<qint64>{0} << QList<int>{0};
        QTest::newRow("just short of a step") << QList<qint64>{16'666'666} << QList<int>{0};
        QTest::newRow("one step") << QList<qint64>{16'666'667} << QList<int>{1};
        QTest::newRow("what is left of a step carries over")
            << QList<qint64>{10'000'000, 20'000'000, 30'000'000, 40'000'000} << QList<int>{0, 1, 0, 1};
        QTest::newRow("a tick every step") << QList<qint64>{stepTime(1), stepTime(2), stepTime(3), stepTime(60)}
                                           << QList<int>{1, 1, 1, 5};
        QTest::newRow("three steps at once") << QList<qint64>{stepTime(3)} << QList<int>{3};
        QTest::newRow("at most 5 a tick, the rest dropped")
            << QList<qint64>{1'000'000'000, 1'000'000'000 + stepTime(1)} << QList<int>{5, 1};
        QTest::newRow("a clock that goes back") << QList<qint64>{stepTime(2), stepTime(1), stepTime(2)}
                                                << QList<int>{2, 0, 1};
        // An hour's stall: no overflow, and the game goes on with a tick's most.
        QTest::newRow("a long stall") << QList<qint64>{3'600'000'000'000, 3'600'000'000'000 + stepTime(1)}
                                      << QList<int>{5, 1};
        // Years ahead, where the time owed in the clock's units would pass 64 bits: still a tick's most.
        QTest::newRow("a jump years ahead")
            << QList<qint64>{230'000'000'000'000'000, 230'000'000'000'000'000 + stepTime(2)} << QList<int>{5, 2};
    }

    void stepClock()
    {
        QFETCH(QList<qint64>, ticks);
        QFETCH(QList<int>, steps);
        runtime::StepClock clock;
        clock.start(start);
        QList<int> due;
        for (qint64 tick : ticks)
            due << clock.due(start + tick);
        QCOMPARE(due, steps);
    }

    // After the ticks, how long until the next step is due: exactly the time at which `due`
    // first gives a step again, never 0.
    void untilNextStep_data()
    {
        QTest::addColumn<QList<qint64>>("ticks"); // nanoseconds after the start
        QTest::addColumn<qint64>("until");
        // A step is 16 666 666 2/3 ns, so a fresh clock owes one at 16 666 667 ns.
        QTest::newRow("from the start") << QList<qint64>{} << qint64(16'666'667);
        QTest::newRow("a tick with no time") << QList<qint64>{0} << qint64(16'666'667);
        QTest::newRow("10 ms in") << QList<qint64>{10'000'000} << qint64(6'666'667);
        QTest::newRow("a nanosecond short of a step: at least 1") << QList<qint64>{16'666'666} << qint64(1);
        // The step ran at 16 666 667 ns, the next is due at 33 333 334 ns.
        QTest::newRow("just after a step") << QList<qint64>{stepTime(1)} << qint64(16'666'667);
        QTest::newRow("what is left carries over") << QList<qint64>{10'000'000, 20'000'000} << qint64(13'333'334);
        // Whole steps beyond the most a tick runs are dropped; the part of a step left carries over.
        QTest::newRow("after the most a tick runs") << QList<qint64>{1'000'000'000} << qint64(16'666'667);
        QTest::newRow("after the most a tick runs, with part of a step owed")
            << QList<qint64>{10'000'000, 1'010'000'000} << qint64(6'666'667);
        QTest::newRow("after a clock that went back") << QList<qint64>{10'000'000, 5'000'000} << qint64(6'666'667);
    }

    void untilNextStep()
    {
        QFETCH(QList<qint64>, ticks);
        QFETCH(qint64, until);
        runtime::StepClock clock;
        clock.start(start);
        qint64 last = start;
        for (qint64 tick : ticks) {
            last = start + tick;
            clock.due(last);
        }
        QCOMPARE(clock.untilNextStep(), until);

        // A nanosecond early no step is due, on time one is.
        runtime::StepClock early = clock;
        QCOMPARE(early.due(last + until - 1), 0);
        runtime::StepClock onTime = clock;
        QCOMPARE(onTime.due(last + until), 1);
    }

    // The game tells the time until its clock's next step, counting from its last advance.
    void gameTellsTheTimeUntilItsNextStep()
    {
        runtime::Game game(runtime::World({}, corefixture::canvas));
        game.startClock(start);
        QCOMPARE(game.untilNextStep(), qint64(16'666'667));
        QCOMPARE(game.advance(start + 10'000'000), 0);
        QCOMPARE(game.untilNextStep(), qint64(6'666'667));
        QCOMPARE(game.advance(start + 10'000'000 + 6'666'667), 1);
        QCOMPARE(game.untilNextStep(), qint64(16'666'667));
    }
};

QTEST_APPLESS_MAIN(ClockTest)
#include "test_clock.moc"
