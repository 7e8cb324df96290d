#include "widgets/picturebox.h"

#include "graphics/canvas.h"
#include "graphics/pictures.h"
#include "widgets/popupmenu.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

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
    setPicture(gfx::loadPicture(path));
}

bool PictureBox::needsNewSurface() const
{
    return m_picture.isNull() || (m_followSize && m_picture.size() != size());
}

QImage &PictureBox::surface()
{
    if (needsNewSurface())
        m_picture = gfx::whitePicture(width(), height());
    return m_picture;
}

QImage PictureBox::surfaceCopy() const
{
    // Drawing on the copy detaches it from the shown picture.
    return needsNewSurface() ? gfx::whitePicture(width(), height()) : m_picture;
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
    if (!m_proportional) {
        painter.drawImage(0, 0, m_picture);
        return;
    }
    // Scaled like every other stretch copy, so the top-left pixel stays the picture's own.
    const QSize fitted = proportionalSize(m_picture.size(), size());
    QImage scaled = gfx::whitePicture(fitted.width(), fitted.height());
    gfx::Canvas(scaled).StretchDraw(scaled.rect(), m_picture, m_picture.rect());
    painter.drawImage(0, 0, scaled);
}

void PictureBox::resizeEvent(QResizeEvent *)
{
    if (m_followSize)
        m_picture = gfx::whitePicture(width(), height());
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
        const bool click = m_leftDown && rect().contains(pos);
        m_leftDown = false;
        if (click)
            emit clicked();
    }
    emit mouseReleased(event->button(), pos.x(), pos.y());
    // The menu opens after the release has been handled, as on the classic desktop, so a
    // release handler can still switch automatic showing on or off.
    if (event->button() == Qt::RightButton && m_popup && rect().contains(pos))
        m_popup->popupIfAutomatic(event->globalPosition().toPoint());
}

// The second press of a double click is a press, but its release makes no second click.
void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    m_leftDown = false;
    emit mousePressed(event->button(), pos.x(), pos.y());
    emit doubleClicked(event->button(), pos.x(), pos.y());
}

// A mouse-made context-menu request is answered on the right-button release; the keyboard's
// menu key opens the menu at once.
void PictureBox::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_popup) {
        event->ignore();
        return;
    }
    if (event->reason() != QContextMenuEvent::Mouse)
        m_popup->popupIfAutomatic(event->globalPos());
}

QSize proportionalSize(QSize picture, QSize box)
{
    const qint64 pw = picture.width(), ph = picture.height();
    const qint64 bw = box.width(), bh = box.height();
    if (pw <= 0 || ph <= 0 || bw <= 0 || bh <= 0)
        return QSize(0, 0);
    if (bw * ph <= bh * pw)
        return QSize(int(bw), int(ph * bw / pw));
    return QSize(int(pw * bh / ph), int(bh));
}

} // namespace ui
