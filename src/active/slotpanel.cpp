#include "active/slotpanel.h"

#include <QMouseEvent>

namespace {
// The classic desktop background colour, which the slot panels show around empty slots.
const QColor desktopColour(0x3a, 0x6e, 0xa5);
} // namespace

SlotPanel::SlotPanel(int slot, QWidget *parent) : QFrame(parent), m_slot(slot)
{
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, desktopColour);
    setPalette(colours);
}

void SlotPanel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_leftDown = true;
}

// A click is a left press and release over the panel.
void SlotPanel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool inside = m_leftDown && rect().contains(event->position().toPoint());
    m_leftDown = false;
    if (inside)
        click();
}
