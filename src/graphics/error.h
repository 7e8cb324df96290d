#pragma once

#include <QString>

#include <stdexcept>

namespace gfx {

// A failure that stops the running handler and is reported in the application's error box.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message);
    QString message() const;
};

// Raised by real divisions whose divisor is zero; the message is the one designers know.
class DivisionByZero : public Error {
public:
    DivisionByZero();
};

// What was being done to a file when it failed.
enum class FileAction { Open, Read, Write, Create };

// "Cannot open file "<path>": <reason>" and the like, for file failures. A reason that is one of
// the C library's own (strerror's "Not a directory" and the like) is translated with the message.
[[noreturn]] void throwFileError(FileAction action, const QString &path, const QString &reason);

// Refuses the file at `path`, which was read but holds what cannot be taken: "Cannot read file
// "<path>": <reason>".
[[noreturn]] void refuseFile(const QString &path, const QString &reason);

// A place in a text file: its line and its column, both from 1 (columns in UTF-16 code units, as
// Qt's XML reader counts them); 0 for a place in no file, such as a value made in memory.
struct FilePosition {
    qint64 line = 0;
    qint64 column = 0;
};

// Refuses the file at `path` at that place, for the reason given: "Cannot read file "<path>":
// line L, column C: <reason>".
[[noreturn]] void throwFileErrorAt(const QString &path, FilePosition at, const QString &reason);

} // namespace gfx
