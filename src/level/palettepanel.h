#pragma once

#include <QFrame>

namespace level {

// The raised panel that carries the palette's thumbnails. It follows the pointer without a
// button held and reports movement and releases over its bare area in its own coordinates.
class PalettePanel : public QFrame {
    Q_OBJECT
public:
    explicit PalettePanel(QWidget *parent = nullptr);

signals:
    void mouseMoved(Qt::MouseButtons buttons, int x, int y);
    void mouseReleased(Qt::MouseButton button, int x, int y);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace level
