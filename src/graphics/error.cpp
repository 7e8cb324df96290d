/*
 * Turns failures into Error exceptions that carry a translated message, and builds the
 * file-failure messages from an action, a path and a reason. A reason that exactly matches one of
 * the listed C library texts is replaced by its translation. Any other reason is kept as it was
 * given. refuseFile and throwFileErrorAt both report through the Read action.
 */
#include "graphics/error.h"

#include <QCoreApplication>

namespace gfx {

// The message is stored as UTF-8 in what(), and message() decodes it back from UTF-8, so non-ASCII
// text survives the round trip.
Error::Error(const QString &message)
    : std::runtime_error(message.toUtf8().toStdString())
{
}

QString Error::message() const
{
    return QString::fromUtf8(what());
}

DivisionByZero::DivisionByZero()
    : Error(QCoreApplication::translate("Errors", "Floating point division by zero"))
{
}

namespace {

// What the C library says (strerror, in the C locale's English) about the failures a file
// operation meets. Qt passes most of them on as they are, and the PNG decoder and the whole-file
// writer take them from the C library directly, so they are translated here with the editor's
// own messages.
constexpr const char *systemReasons[] = {
    QT_TRANSLATE_NOOP("SystemErrors", "No such file or directory"),
    QT_TRANSLATE_NOOP("SystemErrors", "Permission denied"),
    QT_TRANSLATE_NOOP("SystemErrors", "Operation not permitted"),
    QT_TRANSLATE_NOOP("SystemErrors", "No space left on device"),
    QT_TRANSLATE_NOOP("SystemErrors", "Disk quota exceeded"),
    QT_TRANSLATE_NOOP("SystemErrors", "File too large"),
    QT_TRANSLATE_NOOP("SystemErrors", "Too many open files"),
    QT_TRANSLATE_NOOP("SystemErrors", "Not a directory"),
    QT_TRANSLATE_NOOP("SystemErrors", "Is a directory"),
    QT_TRANSLATE_NOOP("SystemErrors", "File name too long"),
    QT_TRANSLATE_NOOP("SystemErrors", "File exists"),
    QT_TRANSLATE_NOOP("SystemErrors", "Read-only file system"),
    QT_TRANSLATE_NOOP("SystemErrors", "Invalid argument"),
    QT_TRANSLATE_NOOP("SystemErrors", "Input/output error"),
    QT_TRANSLATE_NOOP("SystemErrors", "Too many levels of symbolic links"),
    QT_TRANSLATE_NOOP("SystemErrors", "Device or resource busy"),
    QT_TRANSLATE_NOOP("SystemErrors", "Text file busy"),
    QT_TRANSLATE_NOOP("SystemErrors", "Invalid cross-device link"),
    QT_TRANSLATE_NOOP("SystemErrors", "Cannot allocate memory"),
};

// Matching is exact and case-sensitive against the English text, and the first entry that matches
// wins. Any other string, including an empty one, is returned unchanged.
QString translatedReason(const QString &reason)
{
    for (const char *known : systemReasons)
        if (reason == QLatin1String(known))
            return QCoreApplication::translate("SystemErrors", known);
    return reason;
}

} // namespace

void throwFileError(FileAction action, const QString &path, const QString &given)
{
    const QString reason = translatedReason(given);
    switch (action) {
    case FileAction::Open:
        // The two-argument arg fills %1 and %2 in one pass, so a percent sign inside the path is
        // not taken as a placeholder.
        throw Error(QCoreApplication::translate("Errors", "Cannot open file \"%1\": %2").arg(path, reason));
    case FileAction::Read:
        throw Error(QCoreApplication::translate("Errors", "Cannot read file \"%1\": %2").arg(path, reason));
    case FileAction::Write:
        throw Error(QCoreApplication::translate("Errors", "Cannot write file \"%1\": %2").arg(path, reason));
    case FileAction::Create:
        throw Error(QCoreApplication::translate("Errors", "Cannot create file \"%1\": %2").arg(path, reason));
    }
    // Every enumerator has a case that throws, so control reaches here only with a value outside
    // the enumeration.
    Q_UNREACHABLE();
}

void refuseFile(const QString &path, const QString &reason)
{
    throwFileError(FileAction::Read, path, reason);
}

void throwFileErrorAt(const QString &path, FilePosition at, const QString &reason)
{
    // The position is folded into the reason before throwFileError runs, so the combined text
    // matches none of the listed C library texts and passes through translatedReason unchanged.
    throwFileError(FileAction::Read, path,
                   QCoreApplication::translate("Errors", "line %1, column %2: %3").arg(at.line).arg(at.column).arg(reason));
}

} // namespace gfx
