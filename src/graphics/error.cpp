#include "graphics/error.h"

#include <QCoreApplication>

namespace gfx {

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

void throwFileError(FileAction action, const QString &path, const QString &reason)
{
    switch (action) {
    case FileAction::Open:
        throw Error(QCoreApplication::translate("Errors", "Cannot open file \"%1\": %2").arg(path, reason));
    case FileAction::Read:
        throw Error(QCoreApplication::translate("Errors", "Cannot read file \"%1\": %2").arg(path, reason));
    case FileAction::Write:
        throw Error(QCoreApplication::translate("Errors", "Cannot write file \"%1\": %2").arg(path, reason));
    case FileAction::Create:
        throw Error(QCoreApplication::translate("Errors", "Cannot create file \"%1\": %2").arg(path, reason));
    }
    Q_UNREACHABLE();
}

} // namespace gfx
