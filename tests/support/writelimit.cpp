/*
 * Caps the size this process's files may grow to through RLIMIT_FSIZE, either for a scope with
 * WriteLimit or inside a forked child. runInChildWithWriteLimit forks and runs the body under a
 * WriteLimit in the child. The child sends back through a pipe either "ok" or "failed:" with the
 * gfx::Error message. The parent reads until the pipe closes, reaps the child and turns its status
 * and report into a ChildOutcome.
 */
#include "writelimit.h"

#include "graphics/error.h"

#include <QByteArray>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

WriteLimit::WriteLimit(qint64 bytes)
{
    // SIGXFSZ is ignored before the limit drops, so an oversized write fails with EFBIG instead of
    // ending the process.
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_previousSoftLimit = qint64(limit.rlim_cur);
    // Only the soft limit changes; the hard limit stays, so the destructor can raise the soft one
    // back.
    limit.rlim_cur = rlim_t(bytes);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        qFatal("cannot lower the file size limit");
}

WriteLimit::~WriteLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(m_previousSoftLimit);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_previousHandler);
}

ChildOutcome runInChildWithWriteLimit(qint64 bytes, const std::function<void()> &body)
{
    int channel[2];
    if (pipe(channel) != 0)
        qFatal("cannot create a pipe");
    const pid_t child = fork();
    if (child < 0)
        qFatal("cannot fork");
    if (child == 0) {
        close(channel[0]);
        QByteArray report("ok");
        {
            WriteLimit limit(bytes);
            try {
                body();
            } catch (const gfx::Error &failure) {
                report = "failed:" + failure.message().toUtf8();
            }
        }
        // A pipe is not a file, so the limit does not apply to it.
        qsizetype sent = 0;
        while (sent < report.size()) {
            const ssize_t n = write(channel[1], report.constData() + sent, size_t(report.size() - sent));
            if (n <= 0)
                _exit(2);
            sent += n;
        }
        _exit(0);
    }
    // The parent closes its own write end, or read would never see end of file.
    close(channel[1]);
    QByteArray report;
    char buffer[4096];
    ssize_t n;
    while ((n = read(channel[0], buffer, sizeof buffer)) > 0)
        report.append(buffer, n);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);

    ChildOutcome outcome;
    outcome.exitedNormally = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (report.startsWith("failed:"))
        outcome.failure = QString::fromUtf8(report.mid(7));
    else if (report != "ok")
        outcome.exitedNormally = false;
    return outcome;
}

} // namespace testsupport
