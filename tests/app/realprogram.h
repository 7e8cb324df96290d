#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The real editor program, run as a user runs it from a shell.
namespace realprogram {

struct Finished {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString out;
    QString err;
};

// Runs the real editor with `arguments` where no display can be reached: QT_QPA_PLATFORM names
// the X11 platform and no display is set, so anything that builds a GUI application aborts.
// `language` is the language variable's value; empty leaves it unset.
Finished runWithoutDisplay(const QStringList &arguments, const QString &language = {});

} // namespace realprogram
