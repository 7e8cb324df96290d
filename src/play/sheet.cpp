#include "play/sheet.h"

#include "graphics/canvas.h"
#include "graphics/textutil.h"
#include "mapfiles/mapmodel.h"
#include "play/objectfile.h"

#include <QHash>

namespace play {

namespace {

// Frame `frame` (from 1) of `width` x the strip's height, white where it reaches past the strip.
QImage cutFrame(const QImage &strip, int width, int frame)
{
    const qint64 left = (qint64(frame) - 1) * width;
    const qint64 from = std::max<qint64>(left, 0);
    const qint64 to = std::min<qint64>(left + width, strip.width());
    QImage picture = from == left && to == left + width ? QImage(width, strip.height(), QImage::Format_RGB32)
                                                        : gfx::whitePicture(width, strip.height());
    for (int y = 0; y < strip.height() && from < to; ++y) {
        const auto *src = reinterpret_cast<const QRgb *>(strip.constScanLine(y));
        auto *dst = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (qint64 x = from; x < to; ++x)
            dst[x - left] = src[x] | 0xff000000u;
    }
    return picture;
}

QList<int> durationsOf(const mapfiles::Tileset *tileset, const QString &name, qsizetype count)
{
    const mapfiles::Tile *animated = nullptr;
    if (tileset)
        for (const mapfiles::Tile &tile : tileset->tiles)
            if (tile.type == name && !tile.animation.isEmpty())
                animated = &tile;
    QList<int> durations;
    for (qsizetype i = 0; i < count; ++i) {
        const int duration = animated && i < animated->animation.size() ? animated->animation[i].duration : 0;
        durations << (duration >= 1 ? duration : defaultFrameDuration);
    }
    return durations;
}

} // namespace

QString sequenceName(Facing facing, Kind kind)
{
    static const char *const facings[] = {"right", "up", "left", "down"};
    static const char *const kinds[] = {"rest", "movement", "attack", "destruction"};
    return QLatin1String(facings[int(facing)]) + QLatin1Char('.') + QLatin1String(kinds[int(kind)]);
}

Sheet makeSheet(const ActiveObjectFile &object, const QImage &stripPicture, const mapfiles::Tileset *tileset)
{
    const bool fourBytes = stripPicture.format() == QImage::Format_RGB32 || stripPicture.format() == QImage::Format_ARGB32;
    const QImage strip = fourBytes ? stripPicture : stripPicture.convertToFormat(QImage::Format_RGB32);
    Sheet sheet;
    // Every frame a sequence plays is from 1 to the frame count, so the count is at least 1 when
    // there is one.
    const int width = object.frameCount >= 1 ? gfx::roundToInt(double(strip.width()) / object.frameCount) : 0;
    if (width <= 0 || strip.height() <= 0)
        return sheet;
    QHash<int, int> indexOf; // frame number -> index into sheet.frames
    for (int f = 0; f < 4; ++f)
        for (int k = 0; k < 4; ++k) {
            Sequence &sequence = sheet.sequences[size_t(f)][size_t(k)];
            for (int frame : object.sequence(f + 1, k + 1)) {
                auto found = indexOf.constFind(frame);
                if (found == indexOf.constEnd()) {
                    found = indexOf.insert(frame, int(sheet.frames.size()));
                    sheet.frames << cutFrame(strip, width, frame);
                }
                sequence.frames << *found;
            }
            sequence.durations = durationsOf(tileset, sequenceName(Facing(f), Kind(k)), sequence.frames.size());
        }
    return sheet;
}

} // namespace play
