#include "play/data/parallel.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace play {

void forEachInParallel(qsizetype count, const std::function<void(qsizetype)> &work)
{
    // Each index's failure in its own place, written by the one thread that ran that index.
    std::vector<std::exception_ptr> failures(size_t(std::max<qsizetype>(count, 0)));
    std::atomic<qsizetype> next{0};
    const auto takeTurns = [&]() noexcept {
        for (qsizetype i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                failures[size_t(i)] = std::current_exception();
            }
        }
    };
    const qsizetype helpers = std::min<qsizetype>({QThread::idealThreadCount() - 1, 3, count - 1});
    std::vector<std::thread> threads;
    threads.reserve(size_t(std::max<qsizetype>(helpers, 0)));
    for (qsizetype t = 0; t < helpers; ++t) {
        try {
            threads.emplace_back(takeTurns);
        } catch (const std::system_error &) {
            // No more threads: those running and this one take every index left.
            break;
        }
    }
    takeTurns();
    for (std::thread &thread : threads)
        thread.join();
    for (const std::exception_ptr &failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace play
