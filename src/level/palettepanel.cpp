/*
 * Makes a raised frame that forwards its own mouse moves and releases as signals carrying the
 * buttons and the position rounded to whole panel coordinates.
 */
#include "level/palettepanel.h"

#include <QMouseEvent>

namespace level {

PalettePanel::PalettePanel(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    // Tracking makes moves arrive with no button held.
    setMouseTracking(true);
}

void PalettePanel::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    emit mouseMoved(event->buttons(), pos.x(), pos.y());
}

void PalettePanel::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    emit mouseReleased(event->button(), pos.x(), pos.y());
}

} // namespace level
