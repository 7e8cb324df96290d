#pragma once

#include <QByteArray>
#include <QString>

namespace fuzz {

// The readers under test take file paths, so each input is written to a file first. One file
// per extension is kept for the life of the process in a private temporary folder and
// overwritten for every input, which costs an open, a write and a close.
class ScratchFile {
public:
    // Writes `bytes` to the scratch file whose name ends in `extension` (e.g. "bmp") and returns
    // its path. Aborts the process when the file cannot be written: no later check would mean
    // anything.
    static QString write(const QString &extension, const QByteArray &bytes);

    // Writes `bytes` to the file `name` (a path relative to the scratch folder, whose folders
    // must exist) in the same way, for inputs that refer to other files beside them.
    static QString writeAs(const QString &name, const QByteArray &bytes);

    // The scratch folder's absolute path.
    static QString folder();
};

} // namespace fuzz
