#pragma once

#include <QString>

class QWidget;

namespace ui {

// The file-save dialog, Qt's own (non-native) as the open dialog: an initial folder, a filter,
// the extension a name typed without one gets, and the chosen file name. Choosing a file that
// exists asks before replacing it.
class SaveDialog {
public:
    QString initialDir;
    QString filter;
    QString defaultSuffix; // without the dot, e.g. "tmx"
    QString fileName; // the last chosen name

    // Runs the dialog modally; true when a name was confirmed (fileName then holds its full path).
    bool execute(QWidget *parent = nullptr);
};

} // namespace ui
