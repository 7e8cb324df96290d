#pragma once

#include <QString>

class QWidget;

namespace ui {

// The file-open dialog: an initial folder, a filter (Qt filter syntax, e.g.
// "Portable Network Graphics (*.png)"; empty for all files) and the last chosen file name,
// which stays when a run is cancelled. Uses Qt's own (non-native) dialog.
class OpenDialog {
public:
    QString initialDir;
    QString filter;
    QString fileName;

    // Runs the dialog modally; true when a file was confirmed (fileName then holds its full path).
    bool execute(QWidget *parent = nullptr);
};

} // namespace ui
