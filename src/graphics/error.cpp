#include "graphics/error.h"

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
    : Error(QStringLiteral("Floating point division by zero"))
{
}

void throwFileError(const QString &verb, const QString &path, const QString &reason)
{
    throw Error(QStringLiteral("Cannot %1 file \"%2\": %3").arg(verb, path, reason));
}

} // namespace gfx
