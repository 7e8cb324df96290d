#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <optional>

namespace level {

// What the level editor draws over the level canvas without drawing into its picture: a 1-px
// frame round the pressed object and a dotted path. It lies on the canvas, lets every mouse
// event through to it and paints nothing else.
class CanvasOverlay : public QWidget {
    Q_OBJECT
public:
    explicit CanvasOverlay(QWidget *canvas);

    // The frame round the pressed object, in canvas pixels; none for no frame.
    void showFrame(std::optional<QRect> frame);
    // A path through `points` (canvas pixels), and on to `pointer` while one is drawn; an empty
    // list shows none.
    void showPath(const QList<QPoint> &points, std::optional<QPoint> pointer = std::nullopt);

    std::optional<QRect> frame() const { return m_frame; }
    const QList<QPoint> &path() const { return m_path; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::optional<QRect> m_frame;
    QList<QPoint> m_path;
    std::optional<QPoint> m_pointer;
};

} // namespace level
