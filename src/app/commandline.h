#pragma once

#include <QString>
#include <QStringList>

// What the editor's command line asks for. Parsed before any window exists, so that `--help`,
// `--version` and a wrong folder answer without a display.
struct StartRequest {
    enum class Action { Run, ShowHelp, ShowVersion, Fail };

    Action action = Action::Run;
    // For Run: the absolute, cleaned folder to start in; empty starts in the current directory.
    QString workingDirectory;
    // For ShowHelp and ShowVersion the text for stdout, for Fail the message for stderr; each
    // ends with a line end.
    QString text;
};

// The exit status of a command line the editor refuses (unknown option, a folder that does not
// exist or is no folder, more than one folder).
inline constexpr int commandLineErrorStatus = 2;

// Reads `arguments` (the program name first, as QCoreApplication::arguments() gives them).
// Relative folders are taken against the process's current directory.
StartRequest parseCommandLine(const QStringList &arguments);
