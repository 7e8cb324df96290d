/*
 * A read-only QLineEdit that emits clicked() after a left-button press and release on it.
 */
#include "level/clickedit.h"

#include <QMouseEvent>

namespace level {

ClickEdit::ClickEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
}

void ClickEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        m_leftDown = true;
}

void ClickEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const bool wasDown = m_leftDown;
    m_leftDown = false;
    // The release must land inside the edit after a press on it, so dragging off before releasing
    // emits nothing.
    if (wasDown && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace level
