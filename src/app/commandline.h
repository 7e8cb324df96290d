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
    // For Run: the code of the language the texts are shown in.
    QString language;
    // For ShowHelp and ShowVersion the text for stdout, for Fail the message for stderr; each
    // ends with a line end.
    QString text;
};

// The exit status of a command line the editor refuses (unknown option, a folder that does not
// exist or is no folder, more than one folder, a language it cannot show).
inline constexpr int commandLineErrorStatus = 2;

// Reads `arguments` (the program name first, as QCoreApplication::arguments() gives them).
// Relative folders are taken against the process's current directory. `environmentLanguage`
// is the language variable's value (empty when unset); --language wins over it, and without
// either the texts are the editor's own Russian, whatever the system's locale.
StartRequest parseCommandLine(const QStringList &arguments, const QString &environmentLanguage = {});
