#include "play/sheet.h"

#include "active/framegeometry.h"
#include "active/spritetileset.h"
#include "mapfiles/mapmodel.h"
#include "play/objectfile.h"

#include <QHash>

#include <array>

namespace play {

namespace {

// The animated tiles of the tileset by their type; of several with one type, the last.
QHash<QString, const mapfiles::Tile *> animatedTiles(const mapfiles::Tileset *tileset)
{
    QHash<QString, const mapfiles::Tile *> tiles;
    if (tileset)
        for (const mapfiles::Tile &tile : tileset->tiles)
            if (!tile.animation.isEmpty())
                tiles.insert(tile.type, &tile);
    return tiles;
}

QList<int> durationsOf(const QHash<QString, const mapfiles::Tile *> &animated, const QString &name, qsizetype count)
{
    const mapfiles::Tile *tile = animated.value(name);
    QList<int> durations;
    durations.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const int duration = tile && i < tile->animation.size() ? tile->animation[i].duration : 0;
        durations << (duration >= 1 ? duration : defaultFrameDuration);
    }
    return durations;
}

// The frame as the creator cuts it. One wholly inside an opaque strip is the strip's own pixels,
// shown in place; the sheet keeps the strip, which holds them.
QImage frameOf(const QImage &strip, active::FrameGeometry geometry, int frame)
{
    const active::FrameRect rect = active::frameRect(geometry, frame);
    if (strip.format() != QImage::Format_RGB32 || rect.left < 0 || rect.right > strip.width()
        || rect.bottom > strip.height())
        return active::cutFrame(strip, geometry, frame);
    return QImage(strip.constBits() + rect.left * qint64(sizeof(QRgb)), geometry.width, geometry.height,
                  strip.bytesPerLine(), QImage::Format_RGB32);
}

} // namespace

QString sequenceName(Facing facing, Kind kind)
{
    // Named as the creator names the sequence tiles it writes; made once.
    static const std::array<QString, 16> names = [] {
        std::array<QString, 16> made;
        for (int f = 0; f < 4; ++f)
            for (int k = 0; k < 4; ++k)
                made[size_t(4 * f + k)] = active::directionName(f + 1) + QLatin1Char('.') + active::kindName(k + 1);
        return made;
    }();
    return names[size_t(4 * int(facing) + int(kind))];
}

Sheet makeSheet(const ActiveObjectFile &object, const QImage &stripPicture, const mapfiles::Tileset *tileset)
{
    const bool fourBytes = stripPicture.format() == QImage::Format_RGB32 || stripPicture.format() == QImage::Format_ARGB32;
    const QImage strip = fourBytes ? stripPicture : stripPicture.convertToFormat(QImage::Format_RGB32);
    Sheet sheet;
    sheet.strip = strip;
    // Every frame a sequence plays is from 1 to the frame count, so the count is at least 1 when
    // there is one.
    if (object.frameCount < 1)
        return sheet;
    const active::FrameGeometry geometry = active::frameGeometry(strip.size(), object.frameCount);
    if (geometry.width <= 0 || geometry.height <= 0)
        return sheet;
    const QHash<QString, const mapfiles::Tile *> animated = animatedTiles(tileset);
    QHash<int, int> indexOf; // frame number -> index into sheet.frames
    for (int f = 0; f < 4; ++f)
        for (int k = 0; k < 4; ++k) {
            Sequence &sequence = sheet.sequences[size_t(f)][size_t(k)];
            for (int frame : object.sequence(f + 1, k + 1)) {
                auto found = indexOf.constFind(frame);
                if (found == indexOf.constEnd()) {
                    found = indexOf.insert(frame, int(sheet.frames.size()));
                    sheet.frames << frameOf(strip, geometry, frame);
                }
                sequence.frames << *found;
            }
            sequence.durations = durationsOf(animated, sequenceName(Facing(f), Kind(k)), sequence.frames.size());
        }
    return sheet;
}

} // namespace play
