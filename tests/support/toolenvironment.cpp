/*
 * Locates the tiled and tmxrasterizer executables on the PATH and prepares a private temporary
 * folder with runtime and config subfolders. problem() reports the first thing missing, checked in
 * the order folder, tiled, tmxrasterizer, and should be empty before run() is used. run() starts a
 * program in that environment, waits up to one minute each for start and finish, and turns every
 * kind of failure into a message naming the whole command line.
 */
#include "toolenvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace testsupport {

namespace {
// How long (in milliseconds) a tool may take on one file before the test gives up on it.
constexpr int toolTimeoutMs = 60 * 1000;
} // namespace

// findExecutable gives an empty string when a program is not found, and problem() reports that.
ToolEnvironment::ToolEnvironment()
    : m_tiled(QStandardPaths::findExecutable(QStringLiteral("tiled"))),
      m_rasterizer(QStandardPaths::findExecutable(QStringLiteral("tmxrasterizer")))
{
    if (!m_dir.isValid())
        return;
    QDir().mkpath(runtimeDir());
    // Qt checks that the runtime folder is owner-only; other permissions would make it warn on
    // stderr, which run() counts as a failure.
    QFile::setPermissions(runtimeDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir().mkpath(configDir());
}

QString ToolEnvironment::problem() const
{
    if (!m_dir.isValid())
        return QStringLiteral("no temporary folder for the tools: ") + m_dir.errorString();
    if (m_tiled.isEmpty())
        return QStringLiteral("tiled is not installed (Debian package tiled)");
    if (m_rasterizer.isEmpty())
        return QStringLiteral("tmxrasterizer is not installed (Debian package tiled)");
    return QString();
}

QString ToolEnvironment::run(const QString &program, const QStringList &arguments) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configDir());
    // The tools have no window to show; the plain offscreen platform takes none of the options
    // the test's own platform setting may carry.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    const QString command = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
    if (!process.waitForStarted(toolTimeoutMs))
        return QStringLiteral("%1 did not start: %2").arg(command, process.errorString());
    if (!process.waitForFinished(toolTimeoutMs)) {
        // A hung tool is killed and reaped before the message is returned.
        process.kill();
        process.waitForFinished();
        return QStringLiteral("%1 did not finish within %2 s").arg(command).arg(toolTimeoutMs / 1000);
    }
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    // A crash is reported before the exit code, and stderr output only once both are clean.
    if (process.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("%1 crashed; stderr: %2").arg(command, err);
    if (process.exitCode() != 0)
        return QStringLiteral("%1 exited with %2; stdout: %3 stderr: %4").arg(command).arg(process.exitCode()).arg(out, err);
    if (!err.isEmpty())
        return QStringLiteral("%1 warned on stderr: %2").arg(command, err);
    return QString();
}

} // namespace testsupport
