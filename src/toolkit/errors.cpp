/*
 * Routes messages to one place: an installed sink, else a console warning in a program without a
 * widget application, else a modal critical box. guard turns any exception from a handler body
 * into such a report. Error stores its text as UTF-8 in std::runtime_error, and message() decodes
 * it back.
 */
#include "toolkit/errors.h"

#include <QApplication>
#include <QMessageBox>

namespace tk {

namespace {

ErrorSink &installedSink()
{
    // Function-local static: built on first use and empty until setErrorSink fills it.
    static ErrorSink sink;
    return sink;
}

} // namespace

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

void setErrorSink(ErrorSink sink)
{
    installedSink() = std::move(sink);
}

void report(const QString &message)
{
    if (installedSink()) {
        installedSink()(message);
        return;
    }
    // Without a widget application (a command-line tool) there is no box to show.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        qWarning("%s", qUtf8Printable(message));
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), QGuiApplication::applicationDisplayName(),
                          message);
}

bool guard(const std::function<void()> &body)
{
    try {
        body();
        return true;
    } catch (const Error &error) {
        report(error.message());
    } catch (const std::exception &error) {
        report(QString::fromUtf8(error.what()));
    } catch (...) {
        report(QStringLiteral("Unknown error"));
    }
    return false;
}

} // namespace tk
