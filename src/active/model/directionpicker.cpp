/*
 * The direction picker's geometry and drawing. pickerCentre rounds each half-size, and
 * directionEnd, chooseDirection and drawPicker all measure from that one point, so the line that
 * is drawn and the test that picks a direction agree. drawPicker paints the current direction's
 * line, and chooseDirection maps a release point back to a direction.
 */
#include "active/model/directionpicker.h"

#include "active/model/creatorstate.h"
#include "graphics/canvas.h"
#include "graphics/textutil.h"

#include <cstdlib>

namespace active {

namespace {
// Distance of each line end from the edge it points to: on 137 x 137 the right end is (117, 68),
// since 137 - 20 = 117 and the centre's y rounds 68.5 to even, giving 68.
constexpr int lineInset = 20;
} // namespace

QPoint pickerCentre(QSize picker)
{
    return QPoint(gfx::roundToInt(picker.width() / 2.0), gfx::roundToInt(picker.height() / 2.0));
}

QPoint directionEnd(QSize picker, runtime::Direction direction)
{
    const QPoint centre = pickerCentre(picker);
    switch (direction) {
    case runtime::Direction::Right: return QPoint(picker.width() - lineInset, centre.y());
    case runtime::Direction::Up: return QPoint(centre.x(), lineInset);
    case runtime::Direction::Left: return QPoint(lineInset, centre.y());
    case runtime::Direction::Down: return QPoint(centre.x(), picker.height() - lineInset);
    }
    Q_UNREACHABLE();
}

runtime::Direction chooseDirection(runtime::Direction current, QSize picker, int x, int y)
{
    const QPoint centre = pickerCentre(picker);
    // 64-bit, so release points at the far ends of the 32-bit range cannot overflow.
    const qint64 dx = qint64(x) - centre.x();
    const qint64 dy = qint64(y) - centre.y();
    const qint64 ax = std::llabs(dx), ay = std::llabs(dy);
    // Each test needs one axis to be strictly larger, so a release with equal |dx| and |dy| (the
    // centre included) falls through to current. Example on 137 x 137: a release at (100, 60)
    // gives dx 32 and dy -8, so Right.
    if (dx > 0 && ax > ay)
        return runtime::Direction::Right;
    if (dx < 0 && ax > ay)
        return runtime::Direction::Left;
    if (dy < 0 && ay > ax)
        return runtime::Direction::Up;
    if (dy > 0 && ay > ax)
        return runtime::Direction::Down;
    return current;
}

void drawPicker(QImage &surface, runtime::Direction direction)
{
    gfx::Canvas canvas(surface);
    canvas.penColor = Qt::black;
    canvas.brushColor = Qt::white;
    canvas.brushStyle = gfx::BrushStyle::Solid;
    // The outline and white fill cover the whole surface before the line is drawn, so no earlier
    // direction's line stays visible.
    canvas.Rectangle(0, 0, surface.width(), surface.height());
    const QSize size = surface.size();
    const QPoint centre = pickerCentre(size);
    const QPoint end = directionEnd(size, direction);
    canvas.MoveTo(centre.x(), centre.y());
    canvas.LineTo(end.x(), end.y());
}

} // namespace active
