#include "play/framedraw.h"

#include "play/world.h"

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstring>

namespace play {

void drawFrame(QImage &frame, const World &world, QPoint camera)
{
    Q_ASSERT(frame.format() == QImage::Format_RGB32);
    frame.fill(Qt::black);
    // The part of the level the frame shows, in level pixels. Objects may lie anywhere in the
    // 32-bit range, so their bounds are worked out in 64 bits.
    const QRect shown = QRect(camera, frame.size()).intersected(QRect(QPoint(0, 0), levelSize()));
    if (shown.isEmpty())
        return;
    uchar *const bits = frame.bits();
    const qsizetype stride = frame.bytesPerLine();
    constexpr qsizetype pixel = sizeof(QRgb);
    for (const Actor &actor : world.actors()) {
        const QImage &picture = actor.image();
        const QPoint at = actor.drawnAt();
        const qint64 left = std::max<qint64>(shown.left(), at.x());
        const qint64 right = std::min<qint64>(shown.right() + 1, qint64(at.x()) + picture.width());
        const qint64 top = std::max<qint64>(shown.top(), at.y());
        const qint64 bottom = std::min<qint64>(shown.bottom() + 1, qint64(at.y()) + picture.height());
        if (left >= right || top >= bottom)
            continue;
        const size_t rowBytes = size_t(right - left) * sizeof(QRgb);
        for (qint64 y = top; y < bottom; ++y)
            std::memcpy(bits + (y - camera.y()) * stride + (left - camera.x()) * pixel,
                        picture.constScanLine(int(y - at.y())) + (left - at.x()) * pixel, rowBytes);
    }
}

} // namespace play
