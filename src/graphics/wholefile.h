#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace gfx {

// Hands `device` all of the bytes, repeating after a short write; false once the device refuses
// to take more, with its errorString() saying why.
bool writeAll(QIODevice &device, const char *data, qint64 size);

// Whether a whole-file write waits for the data to reach the disk before the new file replaces
// the old one. Scratch files, read back at once and written anew at every use, need not: a reader
// still never sees a half-written file, and a system crash can lose only a file the next use
// rewrites.
enum class Durability { Synced, Scratch };

// Writes a file through a temporary file beside it that replaces the old file only once
// `writeContents` has written everything (and, when synced, the data is on disk). Writes are
// unbuffered, so a failure is seen at the write that fails and not lost in a later flush. On any
// failure the temporary file is removed, the old file is left as it was, and gfx::Error names
// the file and the reason.
void writeWholeFile(const QString &path, const std::function<bool(QIODevice &)> &writeContents,
                    Durability durability = Durability::Synced);
void writeWholeFile(const QString &path, const QByteArray &bytes);

} // namespace gfx
