/*
 * Runs `work` on each index below `count`, shared between the calling thread and at most three
 * helpers that claim indices from one atomic counter.
 */
#include "play/parallel.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace play {

void forEachInParallel(qsizetype count, const std::function<void(qsizetype)> &work)
{
    std::atomic<qsizetype> next{0};
    const auto takeTurns = [&] {
        for (qsizetype i = next++; i < count; i = next++)
            work(i);
    };
    // A count of 1 or less starts no helper, and the caller's own turns then do all the work.
    const qsizetype helpers = std::min<qsizetype>({QThread::idealThreadCount() - 1, 3, count - 1});
    std::vector<std::thread> threads;
    for (qsizetype t = 0; t < helpers; ++t)
        threads.emplace_back(takeTurns);
    takeTurns();
    for (std::thread &thread : threads)
        thread.join();
}

} // namespace play
