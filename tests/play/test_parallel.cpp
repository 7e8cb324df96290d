// Work spread over the processor's cores while play reads a level's files: every index runs once,
// side by side where there are cores, and when some throw, the lowest index's exception comes
// back after all have run.
#include "play/data/parallel.h"

#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace {

// What an index throws: its own number, so the test can tell whose exception came back.
struct Thrown {
    qsizetype index;
};

} // namespace

class ParallelTest : public QObject {
    Q_OBJECT

private slots:
    void everyIndexRunsOnce_data()
    {
        QTest::addColumn<qsizetype>("count");
        QTest::newRow("none") << qsizetype(0);
        QTest::newRow("a negative count: none") << qsizetype(-3);
        QTest::newRow("one") << qsizetype(1);
        QTest::newRow("two") << qsizetype(2);
        QTest::newRow("more than the threads") << qsizetype(1000);
    }

    void everyIndexRunsOnce()
    {
        QFETCH(qsizetype, count);
        const size_t indices = size_t(std::max<qsizetype>(count, 0));
        const auto runs = std::make_unique<std::atomic<int>[]>(indices);
        std::atomic<int> calls{0};
        play::forEachInParallel(count, [&](qsizetype i) {
            ++calls;
            if (i >= 0 && size_t(i) < indices)
                ++runs[size_t(i)];
        });
        QCOMPARE(calls.load(), int(indices));
        for (size_t i = 0; i < indices; ++i)
            QVERIFY2(runs[i] == 1, qPrintable(QStringLiteral("index %1 ran %2 times").arg(i).arg(runs[i].load())));
    }

    // With more than one core the indices run side by side: index 0 waits until another index has
    // started, which only another thread can start meanwhile.
    void runsSideBySide()
    {
        if (QThread::idealThreadCount() < 2)
            QSKIP("one core: the indices run one after another");
        std::mutex mutex;
        std::condition_variable started;
        bool secondStarted = false;
        bool waitedInVain = false;
        std::set<std::thread::id> threads;
        play::forEachInParallel(8, [&](qsizetype i) {
            std::unique_lock lock(mutex);
            threads.insert(std::this_thread::get_id());
            if (i == 0) {
                waitedInVain = !started.wait_for(lock, std::chrono::seconds(30), [&] { return secondStarted; });
            } else {
                secondStarted = true;
                started.notify_all();
            }
        });
        QVERIFY(!waitedInVain);
        QVERIFY(threads.size() >= 2);
        QVERIFY(threads.size() <= 4); // the calling thread and at most three more
    }

    // When several indices throw, every index still runs, and the exception that comes back is the
    // lowest index's, even when it was thrown last.
    void lowestIndexExceptionAfterAllRan_data()
    {
        QTest::addColumn<QList<qsizetype>>("throwing");
        QTest::addColumn<qsizetype>("rethrown");
        QTest::newRow("one") << QList<qsizetype>{37} << qsizetype(37);
        QTest::newRow("several") << QList<qsizetype>{412, 3, 99} << qsizetype(3);
        QTest::newRow("the first and the last") << QList<qsizetype>{0, 499} << qsizetype(0);
        QTest::newRow("every one") << QList<qsizetype>() << qsizetype(0); // empty: all throw
    }

    void lowestIndexExceptionAfterAllRan()
    {
        QFETCH(QList<qsizetype>, throwing);
        QFETCH(qsizetype, rethrown);
        constexpr qsizetype count = 500;
        auto runs = std::make_unique<std::atomic<int>[]>(count);
        std::atomic<int> finished{0};
        const auto throws = [&](qsizetype i) { return throwing.isEmpty() || throwing.contains(i); };
        qsizetype caught = -1;
        int finishedWhenCaught = 0;
        try {
            play::forEachInParallel(count, [&](qsizetype i) {
                ++runs[size_t(i)];
                // The lowest throwing index throws late, after the others have had their turn.
                if (i == rethrown)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                ++finished;
                if (throws(i))
                    throw Thrown{i};
            });
        } catch (const Thrown &thrown) {
            caught = thrown.index;
            finishedWhenCaught = finished.load();
        }
        QCOMPARE(caught, rethrown);
        QCOMPARE(finishedWhenCaught, int(count));
        for (qsizetype i = 0; i < count; ++i)
            QVERIFY2(runs[size_t(i)] == 1, qPrintable(QStringLiteral("index %1 ran %2 times").arg(i).arg(runs[size_t(i)].load())));
    }

    // The exception comes back as it was thrown, of its own type.
    void exceptionKeepsItsType()
    {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, play::forEachInParallel(3, [](qsizetype i) {
                                     if (i == 1)
                                         throw std::out_of_range("index 1");
                                 }));
        try {
            play::forEachInParallel(1, [](qsizetype) { throw std::runtime_error("only one"); });
            QFAIL("nothing was thrown");
        } catch (const std::runtime_error &error) {
            QCOMPARE(QString::fromLatin1(error.what()), QStringLiteral("only one"));
        }
    }
};

QTEST_GUILESS_MAIN(ParallelTest)
#include "test_parallel.moc"
