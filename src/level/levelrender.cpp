/*
 * Repaints the canvas from scratch and records each placement's current picture size.
 */
#include "level/levelrender.h"

#include "level/bmpblit.h"

namespace level {

void redrawLevel(QImage &surface, QList<Placement> &placements)
{
    // drawPictureFile needs a Format_RGB32 surface.
    if (surface.format() != QImage::Format_RGB32)
        surface = surface.convertToFormat(QImage::Format_RGB32);
    surface.fill(Qt::black);
    for (Placement &p : placements) {
        const QSize size = drawPictureFile(surface, QPoint(p.x, p.y), p.picturePath);
        p.width = size.width();
        p.height = size.height();
    }
}

} // namespace level
