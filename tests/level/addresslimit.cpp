/*
 * Runs a test body in a forked child whose address space is capped at its current size plus a
 * growth budget, and returns the child's verdict as a string. runWithin opens a pipe and forks.
 * The child arms a watchdog alarm, measures itself with addressSpace, sets RLIMIT_AS, runs the
 * body while catching exceptions, writes any failure text with writeAll and ends with _exit. The
 * parent reads the pipe until end of file, reaps the child, and turns a signal or a bare nonzero
 * exit into a message.
 */
#include "addresslimit.h"

#include <QByteArray>
#include <QFile>

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>

namespace addresslimit {

namespace {

// The process's address space now, from /proc/self/statm (its first field, in pages).
qint64 addressSpace()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    // The first field is the total program size in pages; a blank line yields an empty field, so
    // toLongLong fails and the result is -1.
    const QByteArray pages = statm.readLine().split(' ').value(0);
    bool ok = false;
    const qint64 count = pages.toLongLong(&ok);
    // For example, 50000 pages of 4096 bytes give 204800000 bytes.
    return ok ? count * sysconf(_SC_PAGESIZE) : -1;
}

void writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        // An interrupted write is retried; any other error or a zero-length write ends the loop
        // without reporting.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        done += written;
    }
}

// How long the body may run: a child that waits for something that stayed in the parent (a
// thread of a pool, a lock held there at the fork) ends instead of hanging the test.
constexpr unsigned watchdogSeconds = 120;

// The child's side: limit, run, report through the pipe, end.
[[noreturn]] void child(int reportFd, qint64 growth, const std::function<QString()> &body)
{
    // Handlers are inherited across fork, so the default action is restored to make the alarm end
    // the child.
    std::signal(SIGALRM, SIG_DFL);
    ::alarm(watchdogSeconds);
    QString failure;
    const qint64 start = addressSpace();
    // The limit is built before start is checked but used only when start is valid. For example,
    // start 200 MiB and growth 64 MiB give soft and hard limits of 264 MiB.
    const rlimit limit{rlim_t(start + growth), rlim_t(start + growth)};
    if (start < 0)
        failure = QStringLiteral("the child cannot read its address space size");
    else if (setrlimit(RLIMIT_AS, &limit) != 0)
        failure = QStringLiteral("setrlimit: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    else {
        try {
            failure = body();
        } catch (const std::bad_alloc &) {
            // The shift gives whole MiB, rounded down.
            failure = QStringLiteral("out of memory: more than %1 MiB were needed").arg(growth >> 20);
        } catch (const std::exception &e) {
            failure = QString::fromLocal8Bit(e.what());
        }
    }
    // A success writes nothing, so the parent reads an empty message.
    writeAll(reportFd, failure.toUtf8());
    ::_exit(failure.isEmpty() ? 0 : 1);
}

} // namespace

QString runWithin(qint64 growth, const std::function<QString()> &body)
{
    int report[2];
    if (::pipe(report) != 0)
        return QStringLiteral("pipe: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    const pid_t pid = ::fork();
    if (pid < 0)
        return QStringLiteral("fork: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    if (pid == 0) {
        ::close(report[0]);
        child(report[1], growth, body);
    }
    ::close(report[1]);
    QByteArray message;
    char chunk[4096];
    for (;;) {
        const ssize_t got = ::read(report[0], chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        message.append(chunk, got);
    }
    ::close(report[0]);
    int status = 0;
    // waitpid is retried while a signal interrupts it.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status))
        return QStringLiteral("the child was ended by signal %1 (%2)")
            .arg(WTERMSIG(status))
            .arg(QString::fromLocal8Bit(strsignal(WTERMSIG(status))));
    // A failing child that wrote a message returns that message below.
    if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && message.isEmpty()))
        return QStringLiteral("the child ended with status %1").arg(status);
    return QString::fromUtf8(message);
}

} // namespace addresslimit
