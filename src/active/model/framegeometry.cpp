#include "active/model/framegeometry.h"

#include "graphics/canvas.h"
#include "graphics/error.h"
#include "graphics/textutil.h"

#include <QCoreApplication>

#include <limits>

namespace active {

FrameGeometry frameGeometry(QSize strip, int frameCount)
{
    return {gfx::roundToInt(gfx::divide(strip.width(), frameCount)), strip.height()};
}

FrameRect frameRect(FrameGeometry geometry, int frame)
{
    const qint64 left = (qint64(frame) - 1) * geometry.width;
    return {left, 0, left + geometry.width, geometry.height};
}

void copyFrame(QImage &surface, const QRect &dst, const QImage &strip, const FrameRect &frame)
{
    if (frame.right <= frame.left || frame.bottom <= frame.top)
        return;
    gfx::Canvas canvas(surface);
    const bool overlapsStrip = frame.left < strip.width() && frame.right > 0 && frame.top < strip.height()
                               && frame.bottom > 0;
    if (!overlapsStrip) {
        canvas.brushColor = Qt::white;
        canvas.brushStyle = gfx::BrushStyle::Solid;
        canvas.FillRect(dst);
        return;
    }
    // Frames from frameGeometry are no wider than the strip, so one that overlaps the strip has
    // bounds that fit the canvas's 32-bit rectangles; anything else is refused, not wrapped.
    constexpr qint64 limit = std::numeric_limits<int>::max() / 2;
    if (frame.left < -limit || frame.right > limit || frame.bottom > limit)
        throw gfx::Error(
            QCoreApplication::translate("FrameGeometry", "Cannot copy a frame wider or higher than %1 pixels")
                .arg(limit));
    canvas.StretchDraw(dst, strip,
                       gfx::makeRect(int(frame.left), int(frame.top), int(frame.right), int(frame.bottom)));
}

QImage cutFrame(const QImage &strip, FrameGeometry geometry, int frame)
{
    if (geometry.width <= 0 || geometry.height <= 0)
        throw gfx::Error(QCoreApplication::translate("FrameGeometry",
                                                     "Cannot cut frame %1: a frame of %2 x %3 pixels holds no picture")
                             .arg(frame)
                             .arg(geometry.width)
                             .arg(geometry.height));
    const FrameRect rect = frameRect(geometry, frame);
    // A frame wholly inside the strip covers every pixel, so only frames reaching past the
    // strip's right edge need the white ground first.
    const bool inside = rect.left >= 0 && rect.right <= strip.width() && rect.bottom <= strip.height();
    QImage picture = inside ? QImage(geometry.width, geometry.height, QImage::Format_RGB32)
                            : gfx::whitePicture(geometry.width, geometry.height);
    copyFrame(picture, picture.rect(), strip, rect);
    return picture;
}

} // namespace active
