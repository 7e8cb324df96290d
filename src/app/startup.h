#pragma once

#include <QString>

class MainWindow;

// Creates the main window and then, hidden, the windows that live for the whole run, in their
// fixed order. The caller shows the main window and runs the event loop.
//
// A non-empty `workingDirectory` (an existing folder) becomes the process's current directory
// before anything is created, since the events and script editors read their pictures relative
// to it while the main window starts, and then the text of the working-directory field. An empty
// one keeps the current directory, which the field shows by default.
MainWindow *createStartupWindows(const QString &workingDirectory = QString());
