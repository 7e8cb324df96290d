#include "widgets/errorbox.h"

#include "graphics/error.h"

#include <QApplication>
#include <QMessageBox>

#include <new>

namespace ui {

namespace {

// The program's name, which no language translates. It is given to the box rather than set as
// the application's display name, which Qt adds to every window's caption on some desktops.
const QString boxTitle = QStringLiteral("Brevanto");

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
    QMessageBox::critical(QApplication::activeWindow(), boxTitle, message);
}

bool guard(const std::function<void()> &body)
{
    try {
        body();
        return true;
    } catch (const gfx::Error &error) {
        report(error.message());
    } catch (const std::bad_alloc &) {
        report(QCoreApplication::translate("ErrorBox", "Not enough memory"));
    } catch (const std::exception &error) {
        report(QString::fromUtf8(error.what()));
    } catch (...) {
        report(QCoreApplication::translate("ErrorBox", "Unknown error"));
    }
    return false;
}

} // namespace ui
