/*
 * Builds a mapfiles::Map from the level's placements, events and comment, and saveLevel writes
 * that map. The map is the canvas size in 1 x 1 tiles. It has an optional comment and events as
 * map properties, one tileset with a tile for each distinct combination of picture, kind, object
 * file and transparency, and one object group with an object per placement.
 */
#include "level/model/levelfile.h"

#include "graphics/error.h"
#include "level/model/bmpblit.h"
#include "level/model/movementproperties.h"
#include "level/model/eventsjson.h"
#include "mapfiles/mapwriter.h"
#include "workspace/objectfiles.h"

#include <QHash>

namespace level {

namespace {

const QString objectsName = QStringLiteral("objects");

QSize pictureSize(const Placement &p)
{
    try {
        return OpenedPicture(p.picturePath).size();
    } catch (const gfx::Error &) {
        // An unreadable picture does not stop a save; the width and height from the last redraw
        // are used instead.
        return QSize(p.width, p.height);
    }
}

} // namespace

mapfiles::Map levelMap(const QList<Placement> &placements, const Events &events, const QString &comment)
{
    mapfiles::Map map;
    map.width = canvasWidth;
    map.height = canvasHeight;
    map.tileWidth = 1;
    map.tileHeight = 1;
    map.backgroundColor = levelBackground;
    // Empty comments and events write no property at all.
    if (!comment.isEmpty())
        map.properties.append({commentProperty, QString(), comment});
    if (!events.isEmpty())
        map.properties.append({eventsProperty, QString(), eventsJson(events)});

    mapfiles::Tileset tileset;
    tileset.name = objectsName;
    mapfiles::ObjectGroup group;
    group.id = 1;
    group.name = objectsName;
    // One tile for each distinct picture, kind and object file, in order of first use. A
    // picture shown with several kinds is opened (and maybe decoded) for its size once.
    QHash<QString, int> tileOf;
    QHash<QString, QSize> sizeOf;
    for (const Placement &p : placements) {
        // Placements that differ only in kind or transparency get separate tiles. sizeOf is keyed
        // by picture path alone, so each file is measured once.
        const QString key = p.picturePath + QLatin1Char('\n') + p.kind + QLatin1Char('\n') + p.objectFile
                            + QLatin1Char('\n') + mapfiles::transText(p.transparent);
        auto found = tileOf.constFind(key);
        if (found == tileOf.constEnd()) {
            mapfiles::Tile tile;
            // A tile's id is its index in tiles, which lets tileset.tiles[*found] look it up.
            tile.id = int(tileset.tiles.size());
            tile.type = p.kind;
            tile.image.source = p.picturePath;
            tile.image.trans = mapfiles::transText(p.transparent);
            auto knownSize = sizeOf.constFind(p.picturePath);
            if (knownSize == sizeOf.constEnd())
                knownSize = sizeOf.insert(p.picturePath, pictureSize(p));
            const QSize size = *knownSize;
            tile.image.width = size.width();
            tile.image.height = size.height();
            if (!p.objectFile.isEmpty())
                tile.properties.append({objectFileProperty, mapfiles::fileType, p.objectFile});
            // The tileset's tile size is the largest picture size.
            tileset.tileWidth = std::max(tileset.tileWidth, size.width());
            tileset.tileHeight = std::max(tileset.tileHeight, size.height());
            tileset.tiles.append(tile);
            found = tileOf.insert(key, tile.id);
        }
        const mapfiles::Tile &tile = tileset.tiles[*found];
        mapfiles::MapObject object;
        object.id = int(group.objects.size()) + 1;
        object.gid = quint32(tileset.firstGid + tile.id);
        object.x = p.x;
        // Tile objects are anchored bottom-left, so y is top plus height: for a top of 10 and a
        // height of 40, y is 50.
        object.y = double(p.y) + tile.image.height;
        object.width = tile.image.width;
        object.height = tile.image.height;
        object.properties = movementProperties(p.movement);
        group.objects.append(object);
    }
    tileset.tileCount = int(tileset.tiles.size());
    // An empty level writes no tileset but still writes the empty object group.
    if (!tileset.tiles.isEmpty())
        map.tilesets.append(tileset);
    map.objectGroups.append(group);
    return map;
}

void saveLevel(const QString &path, const QList<Placement> &placements, const Events &events, const QString &comment)
{
    mapfiles::writeMap(levelMap(placements, events, comment), path);
}

} // namespace level
