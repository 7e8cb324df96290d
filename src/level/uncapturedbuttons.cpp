/*
 * An event filter that lets only the left button keep the pointer on the control it was pressed
 * on. While another button is held, it swallows mouse moves and that button's release on the
 * pressed control and sends a copy to the watched control under the pointer, if there is one.
 * watch() registers a control, and the control leaves the set when it is destroyed.
 */
#include "level/uncapturedbuttons.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace level {

UncapturedButtons::UncapturedButtons(QObject *parent)
    : QObject(parent)
{
}

void UncapturedButtons::watch(QWidget *widget)
{
    m_watched.insert(widget);
    widget->installEventFilter(this);
    connect(widget, &QObject::destroyed, this, [this](QObject *gone) { m_watched.remove(gone); });
}

bool UncapturedButtons::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // left is true while the left button is held or is the button just released; otherButton is
    // false for a move with no button held, which passes through untouched.
    const bool left = (mouse->buttons() & Qt::LeftButton) || mouse->button() == Qt::LeftButton;
    const bool otherButton = event->type() == QEvent::MouseButtonRelease || mouse->buttons() != Qt::NoButton;
    // A control that is not on the screen has no pointer over it: leave such events alone.
    if (left || !otherButton || !static_cast<QWidget *>(watched)->isVisible())
        return false;
    QWidget *under = QApplication::widgetAt(mouse->globalPosition().toPoint());
    if (under == watched)
        return false;
    // An event over an unwatched widget or over nothing is still swallowed, so no control gets it.
    if (under && m_watched.contains(under)) {
        QMouseEvent rerouted(mouse->type(), under->mapFromGlobal(mouse->globalPosition()), mouse->globalPosition(),
                             mouse->button(), mouse->buttons(), mouse->modifiers());
        QApplication::sendEvent(under, &rerouted);
    }
    return true;
}

} // namespace level
