#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Answers dialogs as a person does, from short scripts. A step names the form it expects, then
// what is done there, in order, separated by blanks:
//   name=text          types text into the edit or spin edit `name` (replacing its text)
//   type:name=text     presses the keys of text in the spin edit `name`, after its text
//   click:name         clicks the button `name`
//   choose:item        opens the pop-up menu that holds the menu item `item` with a right click
//                      on its picture, then clicks the item
//   pick:text          selects the item `text` in the list lbObjects
//   value:button:item  clicks "Редакт." `button`, then the item `item` of the menu it opens
//   close              closes the window with its close box
// for example "fmTimerSetup eMin=1 eSec=5 click:bOk".
namespace dialogscript {

// Runs `actions` (a step without its form) on `dialog`.
void act(QWidget *dialog, const QStringList &actions);

// While the steps last, answers each modal window that opens with the next step; a window of
// another form than the step expects is closed. `seen` receives each answered window's form.
void answerInTurn(const QStringList &steps, QStringList *seen);

} // namespace dialogscript
