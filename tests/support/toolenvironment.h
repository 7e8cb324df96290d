#pragma once

#include <QString>
#include <QStringList>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace testsupport {

// Runs Tiled's command-line tools (`tiled --export-map`, `tmxrasterizer`) as real clients of the
// files we write, each with a private runtime and settings folder: with XDG_RUNTIME_DIR set Qt
// prints no note about it, so whatever a tool prints on stderr is a warning; and their settings
// neither come from nor go to the home folder of whoever runs the tests.
class ToolEnvironment {
public:
    ToolEnvironment();

    // Why the tools cannot run here (no folder of their own, `tiled` or `tmxrasterizer` not
    // installed); empty when they can.
    QString problem() const;
    // The tools' paths.
    QString tiled() const { return m_tiled; }
    QString rasterizer() const { return m_rasterizer; }

    // Runs `program` to the end and returns what went wrong: not started, not finished in time,
    // crashed, a non-zero exit code or anything on stderr. Empty when all went well.
    QString run(const QString &program, const QStringList &arguments) const;

private:
    QString runtimeDir() const { return m_dir.path() + QStringLiteral("/runtime"); }
    QString configDir() const { return m_dir.path() + QStringLiteral("/config"); }

    QTemporaryDir m_dir;
    QString m_tiled;
    QString m_rasterizer;
};

} // namespace testsupport
