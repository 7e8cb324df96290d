/*
 * Builds an active object's animation data for the game core. For each of the sixteen direction
 * and kind pairs, it copies the object file's frames and looks up the tileset tile whose type is
 * that pair's name. That tile's animation supplies the frame durations. Tiles are indexed by type
 * once per sheet, and the names are built once per program run.
 */
#include "play/data/sheetdata.h"

#include "mapfiles/mapmodel.h"
#include "workspace/activeobjectfile.h"

#include <QHash>

#include <array>

namespace play {

namespace {

// The animated tiles of the tileset by their type; of several with one type, the last.
QHash<QString, const mapfiles::Tile *> animatedTiles(const mapfiles::Tileset *tileset)
{
    QHash<QString, const mapfiles::Tile *> tiles;
    // A null tileset gives an empty table, so every duration falls back to 0.
    if (tileset)
        for (const mapfiles::Tile &tile : tileset->tiles)
            if (!tile.animation.isEmpty())
                tiles.insert(tile.type, &tile);
    return tiles;
}

} // namespace

QString sequenceName(runtime::Direction direction, runtime::AnimationKind kind)
{
    // Made once, as every sheet asks for all sixteen.
    static const std::array<QString, runtime::directionCount * runtime::kindCount> names = [] {
        std::array<QString, runtime::directionCount * runtime::kindCount> made;
        for (runtime::Direction d : runtime::directions)
            for (runtime::AnimationKind k : runtime::animationKinds)
                made[size_t(int(d) * runtime::kindCount + int(k))] =
                    QLatin1String(runtime::directionName(d)) + QLatin1Char('.') + QLatin1String(runtime::kindName(k));
        return made;
    }();
    return names[size_t(int(direction) * runtime::kindCount + int(kind))];
}

runtime::SheetData sheetData(const ws::ActiveObjectFile &object, int strip, const mapfiles::Tileset *tileset)
{
    runtime::SheetData sheet;
    sheet.strip = strip;
    sheet.frameCount = object.frameCount;
    const QHash<QString, const mapfiles::Tile *> animated = animatedTiles(tileset);
    for (runtime::Direction d : runtime::directions)
        for (runtime::AnimationKind k : runtime::animationKinds) {
            runtime::SequenceData &sequence = sheet.sequence(d, k);
            const QList<int> frames = object.sequence(d, k);
            const mapfiles::Tile *tile = animated.value(sequenceName(d, k));
            sequence.frames.assign(frames.cbegin(), frames.cend());
            // Frames beyond the tile's animation get 0; three frames against two animation entries
            // get the durations d0, d1 and 0.
            for (qsizetype i = 0; i < frames.size(); ++i)
                sequence.durations.push_back(tile && i < tile->animation.size() ? tile->animation[i].duration : 0);
        }
    return sheet;
}

} // namespace play
