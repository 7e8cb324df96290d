/*
 * A widget that shows one picture, converted to 32-bit RGB. It draws the picture either at its own
 * size from the top-left corner, or scaled to fit the widget with its aspect ratio kept. It turns
 * mouse presses, moves, releases and clicks into signals. surface() hands out the picture for
 * drawing into, and creates a white one at the widget's size when none is set.
 */
#include "toolkit/picturebox.h"

#include "toolkit/canvas.h"
#include "toolkit/pictures.h"
#include "toolkit/popupmenu.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tk {

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
}

void PictureBox::setPicture(const QImage &picture)
{
    m_picture = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    update();
}

void PictureBox::clearPicture()
{
    m_picture = QImage();
    update();
}

void PictureBox::loadFromFile(const QString &path)
{
    setPicture(loadPicture(path));
}

QImage &PictureBox::surface()
{
    if (m_picture.isNull())
        m_picture = whitePicture(width(), height());
    return m_picture;
}

void PictureBox::setProportional(bool on)
{
    m_proportional = on;
    update();
}

void PictureBox::setPopupMenu(PopupMenu *menu)
{
    m_popup = menu;
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    if (m_proportional)
        painter.drawImage(QRect(QPoint(0, 0), proportionalSize(m_picture.size(), size())), m_picture);
    else
        painter.drawImage(0, 0, m_picture);
}

void PictureBox::resizeEvent(QResizeEvent *)
{
    // With m_followSize set, every resize replaces the picture by a white one of the new size, so
    // anything drawn is lost.
    if (m_followSize)
        m_picture = whitePicture(width(), height());
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        m_leftDown = true;
    emit mousePressed(event->button(), pos.x(), pos.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    emit mouseMoved(event->buttons(), pos.x(), pos.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // A click needs the left press and the left release both on this widget. A release outside
        // its rectangle, or one with no earlier left press here, only raises mouseReleased.
        const bool click = m_leftDown && rect().contains(pos);
        m_leftDown = false;
        if (click)
            emit clicked();
    }
    emit mouseReleased(event->button(), pos.x(), pos.y());
}

// The second press of a double click is a press like any other.
void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

void PictureBox::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_popup) {
        // Ignored, so the event goes on to the parent widget.
        event->ignore();
        return;
    }
    m_popup->popupIfAutomatic(event->globalPos());
}

QSize proportionalSize(QSize picture, QSize box)
{
    const qint64 pw = picture.width(), ph = picture.height();
    const qint64 bw = box.width(), bh = box.height();
    if (pw <= 0 || ph <= 0 || bw <= 0 || bh <= 0)
        return QSize(0, 0);
    // Compares aspect ratios in 64-bit to avoid overflow. A 200x100 picture in a 100x100 box gives
    // 10000 <= 20000, so the width fills the box and the height is 100*100/200 = 50.
    if (bw * ph <= bh * pw)
        return QSize(int(bw), int(ph * bw / pw));
    return QSize(int(pw * bh / ph), int(bh));
}

} // namespace tk
