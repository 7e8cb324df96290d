#pragma once

#include <QString>

#include <functional>

namespace testsupport {

// While it lives, no file of this process can grow past `bytes` bytes: a write beyond the limit
// fails with EFBIG (SIGXFSZ is ignored meanwhile). Unlike permission bits this also stops a
// process running as root, so tests use it for "cannot be written" cases.
class WriteLimit {
public:
    explicit WriteLimit(qint64 bytes);
    ~WriteLimit();
    WriteLimit(const WriteLimit &) = delete;
    WriteLimit &operator=(const WriteLimit &) = delete;

private:
    qint64 m_previousSoftLimit;
    void (*m_previousHandler)(int);
};

// What a body run in a child process did.
struct ChildOutcome {
    bool exitedNormally = false;
    // The message of the gfx::Error the body threw; empty when it returned normally.
    QString failure;
};

// Runs `body` in a forked child process under a WriteLimit of `bytes` and waits for it. Only for
// code that needs no application object (the object and BMP writers): the child never returns
// into the test framework.
ChildOutcome runInChildWithWriteLimit(qint64 bytes, const std::function<void()> &body);

} // namespace testsupport
