/*
 * Holds the geometry and drawing of the direction picker. A direction's line runs from the rounded
 * centre to a point 20 pixels inside the matching edge. A release point is mapped to a direction
 * by whichever axis distance from the centre is larger.
 */
#include "active/directionpicker.h"

#include "active/creatorstate.h"
#include "graphics/canvas.h"
#include "graphics/textutil.h"

#include <cstdlib>

namespace active {

namespace {
constexpr int lineInset = 20;
} // namespace

QPoint pickerCentre(QSize picker)
{
    return QPoint(gfx::roundToInt(picker.width() / 2.0), gfx::roundToInt(picker.height() / 2.0));
}

QPoint directionEnd(QSize picker, int direction)
{
    const QPoint centre = pickerCentre(picker);
    switch (direction) {
    case Right:
        return QPoint(picker.width() - lineInset, centre.y());
    case Up:
        return QPoint(centre.x(), lineInset);
    case Left:
        return QPoint(lineInset, centre.y());
    case Down:
        return QPoint(centre.x(), picker.height() - lineInset);
    default:
        // A value outside 1 to 4, such as the 0 of a default State, gives the centre, so no line
        // shows.
        return centre;
    }
}

int chooseDirection(int current, QSize picker, int x, int y)
{
    const QPoint centre = pickerCentre(picker);
    // 64-bit, so release points at the far ends of the 32-bit range cannot overflow.
    const qint64 dx = qint64(x) - centre.x();
    const qint64 dy = qint64(y) - centre.y();
    const qint64 ax = std::llabs(dx), ay = std::llabs(dy);
    // With a 100 × 100 picker the centre is (50, 50); a release at (80, 60) gives dx 30 and dy 10,
    // so the result is Right. At (60, 60) the distances tie and the current direction is kept, as
    // it is at the centre itself.
    if (dx > 0 && ax > ay)
        return Right;
    if (dx < 0 && ax > ay)
        return Left;
    if (dy < 0 && ay > ax)
        return Up;
    if (dy > 0 && ay > ax)
        return Down;
    return current;
}

void drawPicker(QImage &surface, int direction)
{
    gfx::Canvas canvas(surface);
    canvas.penColor = Qt::black;
    canvas.brushColor = Qt::white;
    canvas.brushStyle = gfx::BrushStyle::Solid;
    // Filling the whole surface wipes the previous line before the new one is drawn.
    canvas.Rectangle(0, 0, surface.width(), surface.height());
    const QSize size = surface.size();
    const QPoint centre = pickerCentre(size);
    const QPoint end = directionEnd(size, direction);
    canvas.MoveTo(centre.x(), centre.y());
    canvas.LineTo(end.x(), end.y());
}

} // namespace active
