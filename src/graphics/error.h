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

} // namespace gfx
