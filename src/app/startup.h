#pragma once

class MainWindow;

// Creates the main window and then, hidden, the windows that live for the whole run, in their
// fixed order. The caller shows the main window and runs the event loop.
MainWindow *createStartupWindows();
