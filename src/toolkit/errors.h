#pragma once

#include <QString>
#include <functional>
#include <stdexcept>

namespace tk {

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

// "Cannot open file "<path>": <reason>" and the like, for file failures.
[[noreturn]] void throwFileError(const QString &verb, const QString &path, const QString &reason);

// Where reported messages go. The default shows a modal critical message box; tests install a
// sink that records them instead.
using ErrorSink = std::function<void(const QString &message)>;
void setErrorSink(ErrorSink sink);
void report(const QString &message);

// Runs a handler body: a failure stops it at that point and is reported, so no exception ever
// reaches the event loop. Returns false when the body failed.
bool guard(const std::function<void()> &body);

} // namespace tk
