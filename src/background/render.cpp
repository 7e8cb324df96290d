#include "background/render.h"

#include "background/fragments.h"
#include "graphics/canvas.h"

#include <algorithm>

namespace bg {

void renderField(const State &s, int columns, int rows, const QImage &source, QImage &picture)
{
    if (picture.isNull())
        return;
    gfx::Canvas canvas(picture);
    canvas.penColor = Qt::black;
    canvas.brushColor = fieldColor;
    canvas.brushStyle = gfx::BrushStyle::Solid;
    canvas.Rectangle(0, 0, fillExtent, fillExtent);

    // The fragment copy of every cell, with the source converted once for the whole field.
    const QImage tiles = source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    const int w = s.fragmentWidth, h = s.fragmentHeight;
    const QRect bounds = picture.rect();
    // Cells never overlap, so they are drawn row by row, which walks the picture in memory order.
    for (int r = 0; r < std::min(rows, tableSize); ++r) {
        for (int c = 0; c < std::min(columns, tableSize); ++c) {
            const QRect target = gfx::makeRect(w * c, h * r, w * (c + 1), h * (r + 1));
            const QRect from = fragmentRect(s, s.mapGrid[c][r]);
            // Cells beyond the picture would be clipped away entirely.
            if (!from.isEmpty() && target.intersects(bounds))
                canvas.StretchDraw(target, tiles, from);
        }
    }
}

} // namespace bg
