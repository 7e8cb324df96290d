#pragma once

#include <QImage>
#include <QWidget>

namespace ui {

class PopupMenu;

// The "picture" control: owns a picture shown at its own size from the top-left corner (or,
// when proportional, scaled to the largest size that fits, truncated, at the top-left). A
// control without a picture gets a white bitmap of its size at the first drawing on it.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    bool hasPicture() const { return !m_picture.isNull(); }
    const QImage &picture() const { return m_picture; }
    void setPicture(const QImage &picture);
    void clearPicture();
    void loadFromFile(const QString &path);

    // The drawing surface; creates the white bitmap of the control's size when there is none.
    // Call update() (or changed()) after drawing on it.
    QImage &surface();
    // A copy of the surface as the next drawing would find it, made without creating it: for a
    // drawing that shows only once it is kept.
    QImage surfaceCopy() const;
    void changed() { update(); }

    bool proportional() const { return m_proportional; }
    void setProportional(bool on);

    // When on, the picture follows the control's size: a resize gives it a new blank white
    // bitmap of the new size.
    void setSurfaceFollowsSize(bool on) { m_followSize = on; }

    void setPopupMenu(PopupMenu *menu);
    PopupMenu *popupMenu() const { return m_popup; }

signals:
    void mousePressed(Qt::MouseButton button, int x, int y);
    void mouseMoved(Qt::MouseButtons buttons, int x, int y);
    void mouseReleased(Qt::MouseButton button, int x, int y);
    // A left-button press and release over the control; raised after mousePressed and before
    // mouseReleased.
    void clicked();
    // The second press of a double click, after its press signal.
    void doubleClicked(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Whether the next drawing starts on a new white bitmap of the control's size.
    bool needsNewSurface() const;

    QImage m_picture;
    bool m_proportional = false;
    bool m_followSize = false;
    bool m_leftDown = false;
    PopupMenu *m_popup = nullptr;
};

// Largest size with the proportions of `picture` that fits within `box`, truncated.
QSize proportionalSize(QSize picture, QSize box);

} // namespace ui
