#include "graphics/readonlyfile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace gfx {

ReadOnlyFile::ReadOnlyFile(const QString &path)
    : m_descriptor(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
{
    struct stat status{};
    if (m_descriptor >= 0 && ::fstat(m_descriptor, &status) == 0 && S_ISREG(status.st_mode))
        m_size = qint64(status.st_size);
}

ReadOnlyFile::~ReadOnlyFile()
{
    close();
}

void ReadOnlyFile::close()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    m_size = -1;
}

bool ReadOnlyFile::readAt(qint64 offset, uchar *to, qint64 count) const
{
    if (m_size < 0)
        return false;
    qint64 done = 0;
    while (done < count) {
        const ssize_t got = ::pread(m_descriptor, to + done, size_t(count - done), off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += got;
    }
    return true;
}

} // namespace gfx
