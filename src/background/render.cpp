#include "background/render.h"

#include "background/fragments.h"
#include "toolkit/canvas.h"

#include <algorithm>

namespace bg {

void renderField(const State &s, int columns, int rows, const QImage &source, QImage &picture)
{
    if (picture.isNull())
        return;
    tk::Canvas canvas(picture);
    canvas.penColor = Qt::black;
    canvas.brushColor = fieldColor;
    canvas.brushStyle = tk::BrushStyle::Solid;
    canvas.Rectangle(0, 0, fillExtent, fillExtent);

    const int w = s.fragmentWidth, h = s.fragmentHeight;
    const QRect bounds = picture.rect();
    for (int c = 0; c < std::min(columns, tableSize); ++c) {
        for (int r = 0; r < std::min(rows, tableSize); ++r) {
            const QRect target = tk::makeRect(w * c, h * r, w * (c + 1), h * (r + 1));
            // Cells beyond the picture would be clipped away entirely.
            if (target.intersects(bounds))
                fragmentCopy(s, s.mapGrid[c][r], source, picture, target);
        }
    }
}

} // namespace bg
