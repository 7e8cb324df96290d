#include "graphics/readonlyfile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace gfx {

// The system calls, one helper each. On Windows the path goes over in UTF-16 (an 8-bit path is
// read in the code page, which cannot spell every name), the file opens in binary mode and is not
// inherited by child processes, and a read at an offset is ReadFile with the offset in an
// OVERLAPPED, which a synchronous handle honours as pread does.
namespace {

int openForReading(const QString &path)
{
#ifdef _WIN32
    return ::_wopen(reinterpret_cast<const wchar_t *>(path.utf16()), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
#else
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
#endif
}

// The size of the open file when it is a regular file, else -1.
qint64 regularFileSize(int descriptor)
{
#ifdef _WIN32
    struct _stat64 status{};
    const bool known = ::_fstat64(descriptor, &status) == 0;
#else
    struct stat status{};
    const bool known = ::fstat(descriptor, &status) == 0;
#endif
    return known && (status.st_mode & S_IFMT) == S_IFREG ? qint64(status.st_size) : -1;
}

// Bytes read at `offset`, up to `count`: 0 at the end of the file, -1 on a failure.
qint64 readAtOffset(int descriptor, qint64 offset, uchar *to, qint64 count)
{
#ifdef _WIN32
    OVERLAPPED at{};
    at.Offset = DWORD(quint64(offset) & 0xffffffffu);
    at.OffsetHigh = DWORD(quint64(offset) >> 32);
    DWORD got = 0;
    const auto chunk = DWORD(std::min<qint64>(count, qint64(1) << 30));
    if (!::ReadFile(HANDLE(::_get_osfhandle(descriptor)), to, chunk, &got, &at))
        return ::GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
    return qint64(got);
#else
    ssize_t got;
    do
        got = ::pread(descriptor, to, size_t(count), off_t(offset));
    while (got < 0 && errno == EINTR);
    return qint64(got);
#endif
}

void closeDescriptor(int descriptor)
{
#ifdef _WIN32
    ::_close(descriptor);
#else
    ::close(descriptor);
#endif
}

} // namespace

ReadOnlyFile::ReadOnlyFile(const QString &path) : m_descriptor(openForReading(path))
{
    if (m_descriptor >= 0)
        m_size = regularFileSize(m_descriptor);
}

ReadOnlyFile::~ReadOnlyFile()
{
    close();
}

void ReadOnlyFile::close()
{
    if (m_descriptor >= 0)
        closeDescriptor(m_descriptor);
    m_descriptor = -1;
    m_size = -1;
}

bool ReadOnlyFile::readAt(qint64 offset, uchar *to, qint64 count) const
{
    if (m_size < 0)
        return false;
    qint64 done = 0;
    while (done < count) {
        const qint64 got = readAtOffset(m_descriptor, offset + done, to + done, count - done);
        if (got <= 0)
            return false;
        done += got;
    }
    return true;
}

} // namespace gfx
