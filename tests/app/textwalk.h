#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A walk over every window of the editor, opened the way a designer opens them, that records
// every text each window shows.
namespace textwalk {

// Where a shown text comes from: the editor's own interface, Qt's own dialogs (file dialogs
// apart from the filters the editor gives them), or data the designer's files and folders hold.
enum class Origin { Editor, Qt, Data };

struct ShownText {
    // The window, then the window parts down to the control, by objectName ("fmNewFon/
    // PageControl1/TabSheet1/BitBtn1"); what the window showed at the time follows in brackets.
    QString place;
    QString text;
    Origin origin = Origin::Editor;
    // The width the control gives the text and the width the text takes in the control's font,
    // in pixels; room is -1 where the control sizes itself to its text (menus, window titles,
    // message boxes).
    int room = -1;
    int width = 0;
};

struct Walk {
    QList<ShownText> texts;
    // Windows that did not open as expected and error boxes on the way.
    QStringList problems;
};

// Starts the editor on a fresh sample workspace and walks every window: the main window's three
// frames and its menus, the object-kind chooser, the background editor's tabs, the creator and
// its frame prompt, the movement, key-control and key dialogs, the new-event dialog and its
// menus, the timer and comparison dialogs, the working-directory chooser, the level-file
// dialogs and the unsaved-changes question. The texts are those of the translations installed.
Walk walkEveryWindow();

} // namespace textwalk
