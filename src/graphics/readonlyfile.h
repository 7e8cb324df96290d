#pragma once

#include <QString>
#include <QtGlobal>

namespace gfx {

// A file opened for reading at given offsets, straight through the system's calls: one call to
// open it, one to learn its size and one per read, with no buffering. Closed with its owner.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString &path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(const ReadOnlyFile &) = delete;

    // The size of a regular file that is open; -1 when the file could not be opened or is not a
    // regular file.
    qint64 size() const { return m_size; }

    // Reads `count` bytes at `offset` into `to`; false when the file ends first or a read fails.
    bool readAt(qint64 offset, uchar *to, qint64 count) const;

    void close();

private:
    int m_descriptor = -1;
    qint64 m_size = -1;
};

} // namespace gfx
