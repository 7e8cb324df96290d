#include "widgets/errorbox.h"

#include "graphics/error.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

namespace {

ErrorSink &installedSink()
{
    static ErrorSink sink;
    return sink;
}

} // namespace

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
    } catch (const gfx::Error &error) {
        report(error.message());
    } catch (const std::exception &error) {
        report(QString::fromUtf8(error.what()));
    } catch (...) {
        report(QCoreApplication::translate("ErrorBox", "Unknown error"));
    }
    return false;
}

} // namespace ui
