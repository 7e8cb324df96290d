#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// What the editor's command line asks for. Parsed before any window exists, so that `--help`,
// `--version` and a wrong folder answer without a display.
struct StartRequest {
    enum class Action { Run, ShowHelp, ShowVersion, ExportWeb, Fail };

    Action action = Action::Run;
    // For Run: the absolute, cleaned folder to start in; empty starts in the current directory.
    QString workingDirectory{};
    // For Run and ExportWeb: the code of the language the texts are shown in.
    QString language{};
    // For ShowHelp and ShowVersion the text for stdout, for Fail the message for stderr; each
    // ends with a line end.
    QString text{};
    // For ExportWeb: the level file, the page to write and the phone's screen.
    QString exportLevel{};
    QString exportPage{};
    QSize exportScreen{};
};

// The exit status of a command line the editor refuses (unknown option, a folder that does not
// exist or is no folder, more than one folder, a language it cannot show, a screen size it
// cannot read).
inline constexpr int commandLineErrorStatus = 2;

// The exit status of an export that failed (a level or picture that cannot be read, a page that
// cannot be written).
inline constexpr int exportErrorStatus = 1;

// The screen a page plays on when the command line names none: 240 x 320.
inline constexpr QSize defaultExportScreen(240, 320);

// Reads `arguments` (the program name first, as QCoreApplication::arguments() gives them).
// Relative folders are taken against the process's current directory. `environmentLanguage`
// is the language variable's value (empty when unset); --language wins over it, and without
// either the texts are the editor's own Russian, whatever the system's locale.
StartRequest parseCommandLine(const QStringList &arguments, const QString &environmentLanguage = {});
