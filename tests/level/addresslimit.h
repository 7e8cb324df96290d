#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// Running a piece of a test in a child process whose address space may grow by a set amount
// only, so that a test can show an operation fits in a memory budget: the child fails where an
// allocation beyond the budget would be made.
namespace addresslimit {

// Runs `body` in a forked child whose address space may grow by at most `growth` bytes beyond
// its size at the fork. Returns an empty string when the body succeeded, else why it did not:
// the message the body returned, the exception it threw (std::bad_alloc when the budget ran
// out), or the signal that ended it. The child ends with _exit, so nothing of the parent's
// (temporary folders, the test's state) is torn down twice. Only the forking thread lives on in
// the child, so the body must not wait for other threads (Qt's pools for large fills and
// conversions): a child still running after two minutes is ended by SIGALRM.
QString runWithin(qint64 growth, const std::function<QString()> &body);

} // namespace addresslimit
