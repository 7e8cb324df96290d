#pragma once

#include <QDialog>

namespace ui {

// Sets a window's outer geometry as a layout gives it (screen position and outer size): the
// client area is the outer size less the window frame that layouts assume (4-pixel borders and
// a 23-pixel caption).
void setOuterGeometry(QWidget *window, int left, int top, int outerWidth, int outerHeight);
QSize clientSizeFor(int outerWidth, int outerHeight);

// Places a child control at its layout position and size, with an object name.
template <class W> W *place(W *widget, const char *name, int left, int top, int width, int height)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// Keeps a window's top-left corner inside the available area of its screen.
void keepOnScreen(QWidget *window);

} // namespace ui
