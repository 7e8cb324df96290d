#pragma once

#include <QRect>
#include <QSize>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QString;
class QWidget;

namespace ui {

class SpeedButton;

// Sets a window's outer geometry as a layout gives it (screen position and outer size): the
// client area is the outer size less the window frame that layouts assume (4-pixel borders and
// a 23-pixel caption).
void setOuterGeometry(QWidget *window, int left, int top, int outerWidth, int outerHeight);
QSize clientSizeFor(int outerWidth, int outerHeight);

// The skeleton every window shares: its form name as object name, its caption and its outer
// geometry.
void setUpWindow(QWidget *window, const char *formName, const QString &caption, int left, int top,
                 int outerWidth, int outerHeight);

// Places a child control at its layout position and size, with its control name as object name.
template <class W> W *place(W *widget, const char *name, int left, int top, int width, int height);

// Labels keep their layout size, or size themselves to a non-empty caption.
enum class LabelSize { Fixed, FitCaption };
QLabel *label(QWidget *parent, const char *name, int left, int top, int width, int height,
              const QString &caption, LabelSize size = LabelSize::Fixed);

// A push button that never reacts to Enter pressed elsewhere in its window.
QPushButton *button(QWidget *parent, const char *name, int left, int top, int width, int height,
                    const QString &caption);
SpeedButton *speedButton(QWidget *parent, const char *name, int left, int top, int width, int height,
                         const QString &caption);

// Adds a menu item with its item name as object name.
QAction *menuItem(QMenu *menu, const char *name, const QString &caption);

// Keeps a window's top-left corner inside the available area of its screen.
void keepOnScreen(QWidget *window);

void setControlName(QWidget *widget, const char *name);

template <class W> W *place(W *widget, const char *name, int left, int top, int width, int height)
{
    setControlName(widget, name);
    widget->setGeometry(left, top, width, height);
    return widget;
}

} // namespace ui
