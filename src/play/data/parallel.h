#pragma once

#include <QtGlobal>

#include <functional>

namespace play {

// Runs work(0) ... work(count - 1), each once, spread over the processor's cores: the calling
// thread and up to three more take the next index in turn until none is left, so all of them run
// even when no further thread can be started. Returns when all have run; when some threw, the
// exception of the lowest index is then thrown again. `work` must be safe to run on several
// threads at once.
void forEachInParallel(qsizetype count, const std::function<void(qsizetype)> &work);

} // namespace play
