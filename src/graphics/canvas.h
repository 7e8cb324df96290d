#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

namespace gfx {

enum class BrushStyle { Solid, Clear, BDiagonal };

// Drawing on a picture with the old GDI rules: rectangles cover [left, right) x [top, bottom),
// lines leave out their end pixel, pictures are copied opaque, and stretch copies scale by
// nearest neighbour. Everything is clipped to the picture. Pen, brush and font size are state
// of the canvas, as they are of a GDI device context.
class Canvas {
public:
    explicit Canvas(QImage &surface);

    QImage &surface() { return *m_surface; }

    QColor penColor = Qt::black;
    QColor brushColor = Qt::white;
    BrushStyle brushStyle = BrushStyle::Solid;
    int fontSize = 8;

    // Outlines the border pixels of [l, r) x [t, b) with the pen (1 pixel) and fills the inside
    // with the brush.
    void Rectangle(int l, int t, int r, int b);
    // Fills [rect.left, rect.right] x [rect.top, rect.bottom] (QRect's inclusive form) with the
    // brush, no outline.
    void FillRect(const QRect &rect);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    QPoint penPos() const { return m_penPos; }

    // Copies the picture unscaled and opaque with its top-left corner at (x, y).
    void Draw(int x, int y, const QImage &picture);
    // Copies source rectangle src of picture onto destination rectangle dst, scaled by nearest
    // neighbour. Rectangles are GDI-style (left, top, right, bottom with exclusive right and
    // bottom, see makeRect). An empty src draws nothing; the part of src outside the picture
    // reads as white.
    void StretchDraw(const QRect &dst, const QImage &picture, const QRect &src);

private:
    void fillSpan(int l, int t, int r, int b);
    void solidSpan(int l, int t, int r, int b, QRgb rgb);
    void setPixel(int x, int y, QRgb rgb);

    QImage *m_surface;
    QPoint m_penPos;
};

// Builds a QRect from GDI-style bounds (right and bottom exclusive); an inverted rectangle
// becomes an empty one.
QRect makeRect(int left, int top, int right, int bottom);

// A blank white picture of the given size in the format every surface uses.
QImage whitePicture(int width, int height);

} // namespace gfx
