/*
 * A transparent child widget of the level canvas paints a frame and a path from its stored state.
 * The setters store new state and ask for a repaint only when it changes. An event filter on the
 * canvas keeps the overlay the same size as the canvas.
 */
#include "level/canvasoverlay.h"

#include <QEvent>
#include <QPainter>

namespace level {

CanvasOverlay::CanvasOverlay(QWidget *canvas) : QWidget(canvas)
{
    setObjectName(QStringLiteral("canvasOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Qt does not fill the background before painting, so the canvas stays visible wherever the
    // overlay draws nothing.
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(canvas->rect());
    // The geometry is set first for the canvas's current size; the filter then follows every later
    // resize.
    canvas->installEventFilter(this);
    show();
}

void CanvasOverlay::showFrame(std::optional<QRect> frame)
{
    // An unchanged value skips update(), so repeated calls with the same state, such as on every
    // mouse move, cause no repaint.
    if (frame == m_frame)
        return;
    m_frame = frame;
    update();
}

void CanvasOverlay::showPath(const QList<QPoint> &points, std::optional<QPoint> pointer)
{
    if (points == m_path && pointer == m_pointer)
        return;
    m_path = points;
    m_pointer = pointer;
    update();
}

// The overlay keeps the canvas's size.
bool CanvasOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void CanvasOverlay::paintEvent(QPaintEvent *)
{
    if (!m_frame && m_path.isEmpty())
        return;
    QPainter painter(this);
    if (m_frame) {
        // Inside the object's own pixels, so the frame shows where the object ends; white under
        // black dashes, so it shows over any picture.
        const QRect frame = m_frame->adjusted(0, 0, -1, -1);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(frame);
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawRect(frame);
    }
    if (!m_path.isEmpty()) {
        // The pointer is appended only to this copy, so it extends the drawn line but gets no 3×3
        // marker.
        QList<QPoint> line = m_path;
        if (m_pointer)
            line << *m_pointer;
        painter.setPen(QPen(Qt::white, 1));
        painter.drawPolyline(line.constData(), int(line.size()));
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawPolyline(line.constData(), int(line.size()));
        for (const QPoint &point : m_path)
            painter.fillRect(QRect(point - QPoint(1, 1), QSize(3, 3)), Qt::black);
    }
}

} // namespace level
