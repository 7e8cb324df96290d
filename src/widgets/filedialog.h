#pragma once

#include <QString>

class QWidget;

namespace ui {

// The file dialog, Qt's own (non-native) one, for opening a file that exists or for naming one to
// save: an initial folder, a filter (Qt filter syntax, e.g. "Portable Network Graphics (*.png)";
// empty for all files), for saving the extension a name typed without one gets, and the last
// chosen file name, which stays when a run is cancelled. Saving to a file that exists asks before
// replacing it.
class FileDialog {
public:
    enum class Purpose { Open, Save };

    explicit FileDialog(Purpose purpose = Purpose::Open) : purpose(purpose) {}

    Purpose purpose;
    QString initialDir;
    QString filter;
    QString defaultSuffix; // without the dot, e.g. "tmx"; saving only
    QString suggestedName; // the name the dialog offers, e.g. "first.html"; saving only
    QString fileName;

    // Runs the dialog modally; true when a file was confirmed (fileName then holds its full path).
    bool execute(QWidget *parent = nullptr);
};

} // namespace ui
