/*
 * Writes each fuzz input to a file in one temporary folder that lasts as long as the process, and
 * returns its path for readers that take paths. The folder is made on first use and checked on
 * every call. write names the file "input." plus the extension, so each extension reuses one file,
 * truncated and rewritten for every input. Any failure to make the folder or to write a file whole
 * aborts the process.
 */
#include "scratchfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace fuzz {

namespace {

#ifdef _WIN32
// Binary mode, or the C runtime writes every "\n" as "\r\n"; not inherited by child processes.
constexpr int openFlags = O_WRONLY | O_CREAT | O_TRUNC | O_BINARY | O_NOINHERIT;
#else
// Close-on-exec keeps the descriptor out of any child process.
constexpr int openFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
#endif

// The folder is a function-local static, so it is created on the first call and removed when
// statics are destroyed at exit.
const QTemporaryDir &temporaryDir()
{
    static const QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder for the fuzz inputs\n");
        std::abort();
    }
    return dir;
}

} // namespace

QString ScratchFile::write(const QString &extension, const QByteArray &bytes)
{
    return writeAs(QStringLiteral("input.") + extension, bytes);
}

QString ScratchFile::folder()
{
    return temporaryDir().path();
}

QString ScratchFile::writeAs(const QString &name, const QByteArray &bytes)
{
    const QString path = temporaryDir().filePath(name);
    const QByteArray encoded = QFile::encodeName(path);
    // Mode 0600 applies only when the file is created; later inputs truncate the existing file.
    const int fd = ::open(encoded.constData(), openFlags, 0600);
    qsizetype written = 0;
    // One write call may take fewer bytes than asked, so the loop resumes at the offset already
    // written; an error or a zero return stops it, and the check below then aborts. For an empty
    // input the loop never runs and the file is left empty.
    while (fd >= 0 && written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n <= 0)
            break;
        written += n;
    }
    // A failed close also aborts, because close can report a write error that was deferred.
    if (fd < 0 || ::close(fd) != 0 || written != bytes.size()) {
        std::fprintf(stderr, "cannot write the fuzz input to %s\n", encoded.constData());
        std::abort();
    }
    return path;
}

} // namespace fuzz
