/*
 * Sends synthetic mouse events to a widget and builds one-colour test pictures. press reports its
 * button as held, release reports none held, and click is a press and release at the same point
 * with no move between.
 */
#include "levelfixture.h"

#include <QMouseEvent>

namespace levelfixture {

namespace {
void send(QWidget *widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint pos)
{
    // The global position is derived from the widget-local one.
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    // sendEvent delivers synchronously, so the widget has handled the event when this returns.
    QApplication::sendEvent(widget, &event);
}
} // namespace

void moveOver(QWidget *widget, QPoint pos, Qt::MouseButtons buttons)
{
    send(widget, QEvent::MouseMove, Qt::NoButton, buttons, pos);
}

void press(QWidget *widget, Qt::MouseButton button, QPoint pos)
{
    send(widget, QEvent::MouseButtonPress, button, button, pos);
}

void release(QWidget *widget, Qt::MouseButton button, QPoint pos)
{
    send(widget, QEvent::MouseButtonRelease, button, Qt::NoButton, pos);
}

void click(QWidget *widget, QPoint pos)
{
    press(widget, Qt::LeftButton, pos);
    release(widget, Qt::LeftButton, pos);
}

QImage solidPicture(int width, int height, QColor colour)
{
    // Format_RGB32 has no alpha, so every pixel is opaque.
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

} // namespace levelfixture
