/*
 * Starts the editor executable as a child process with an environment that holds no display, waits
 * up to thirty seconds for it to end, and returns its exit code, exit status and both output
 * streams decoded from the local 8-bit encoding.
 */
#include "realprogram.h"

#include <QProcessEnvironment>

namespace realprogram {

Finished runWithoutDisplay(const QStringList &arguments, const QString &language)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The inherited value is removed first, so an empty `language` really leaves the variable
    // unset rather than passing on the caller's own setting.
    env.remove(QStringLiteral("BREVANTO_LANGUAGE"));
    if (!language.isEmpty())
        env.insert(QStringLiteral("BREVANTO_LANGUAGE"), language);
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(BREVANTO_EXECUTABLE), arguments);
    Finished result;
    // On a timeout the child is killed and the default Finished is returned: exit code -1,
    // CrashExit and empty output.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitCode();
    result.status = process.exitStatus();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

} // namespace realprogram
