#pragma once

#include "textwalk.h"

class QWidget;

// What one part of a window shows: its own texts (not its children's), where each comes from, and
// the room its control gives each.
namespace textwalk {

struct PartText {
    QString text;
    Origin origin = Origin::Editor;
    // The width in pixels the control gives the text; -1 where the part sizes itself to its text.
    int room = -1;
};

// The place of `widget` in `window` as ShownText names it: the parts' objectNames from the window
// down, the window followed by `moment` in brackets when given.
QString placeOf(const QWidget *widget, const QWidget *window, const QString &moment);

// The width `text` takes in the widget's font.
int textWidth(const QWidget *widget, const QString &text);

// The texts `widget`, a part of `window`, shows: a window's title, a tooltip, a label's or
// button's text, a group box's title, the tabs, menu-bar items, list and combo-box items and
// header labels.
QList<PartText> partTexts(QWidget *widget, const QWidget *window);

} // namespace textwalk
