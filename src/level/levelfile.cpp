/*
 * Converts between the editor's placements and a Tiled map. levelMap builds one image-collection
 * tileset and one object group from the placements, and saveLevel writes that map. openLevel reads
 * a map back: it refuses what it cannot show faithfully (too many objects, unreadable pictures,
 * out-of-range coordinates, movement set on a tile) and collects what it ignores into a left-out
 * summary. Each opened placement comes with its opened picture, in the same order.
 */
#include "level/levelfile.h"

#include "graphics/error.h"
#include "level/bmpblit.h"
#include "level/movementproperties.h"
#include "level/sharedpictures.h"
#include "mapfiles/mappaths.h"
#include "mapfiles/mapreader.h"
#include "mapfiles/mapwriter.h"
#include "workspace/objectfiles.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <cmath>
#include <limits>

namespace level {

namespace {

const QString objectsName = QStringLiteral("objects");
// The tile property naming the object file; it is written as a file-typed property and is the only
// tile property openLevel reads.
const QString objectProperty = QStringLiteral("object");
// Written as the map's background and the only colour openLevel accepts without noting it.
const QString background = QStringLiteral("#000000");

// Opening the picture gives its current size. An unreadable picture falls back to the size
// recorded in the placement, so saving never fails on a missing picture.
QSize pictureSize(const Placement &p)
{
    try {
        return OpenedPicture(p.picturePath).size();
    } catch (const gfx::Error &) {
        return QSize(p.width, p.height);
    }
}

// Ends the read with a file error for the level at `path`; the level is then not opened at all.
[[noreturn]] void refuse(const QString &path, const QString &reason)
{
    gfx::throwFileError(gfx::FileAction::Read, path, reason);
}

// A rounded coordinate, or nothing when it lies outside the 32-bit range.
std::optional<int> coordinate(double value)
{
    const double rounded = std::rint(value);
    // Written as a negated range test so that NaN, which fails every comparison, is refused too;
    // rint rounds halves to even by default, so 2.5 gives 2 and 3.5 gives 4.
    if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(rounded);
}

// The tile's object file, absolute. Tiled types a property it does not know as a string, whose
// value the reader leaves as written: it is relative to the level's folder too.
QString objectFileOf(const mapfiles::Tile &tile, const QString &levelFolder)
{
    // The first non-empty "object" property wins; tiles without one give an empty string, meaning
    // no object file.
    for (const mapfiles::Property &property : tile.properties)
        if (property.name == objectProperty && !property.value.isEmpty())
            return property.type == mapfiles::fileType ? property.value
                                                       : mapfiles::resolvedPath(levelFolder, property.value);
    return QString();
}

} // namespace

mapfiles::Map levelMap(const QList<Placement> &placements)
{
    mapfiles::Map map;
    map.width = canvasWidth;
    map.height = canvasHeight;
    // With one-pixel tiles, the map's size in tiles equals the canvas size in pixels, which
    // openLevel checks.
    map.tileWidth = 1;
    map.tileHeight = 1;
    map.backgroundColor = background;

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
        // Newlines separate the parts, so a path "a" with kind "bc" cannot collide with path "ab"
        // and kind "c".
        const QString key = p.picturePath + QLatin1Char('\n') + p.kind + QLatin1Char('\n') + p.objectFile;
        auto found = tileOf.constFind(key);
        if (found == tileOf.constEnd()) {
            mapfiles::Tile tile;
            // A tile's id is its index in the tileset, so tileset.tiles[*found] below finds it.
            tile.id = int(tileset.tiles.size());
            tile.type = p.kind;
            tile.image.source = p.picturePath;
            auto knownSize = sizeOf.constFind(p.picturePath);
            if (knownSize == sizeOf.constEnd())
                knownSize = sizeOf.insert(p.picturePath, pictureSize(p));
            const QSize size = *knownSize;
            tile.image.width = size.width();
            tile.image.height = size.height();
            if (!p.objectFile.isEmpty())
                tile.properties.append({objectProperty, mapfiles::fileType, p.objectFile});
            // The tileset's tile size is the largest picture among its tiles.
            tileset.tileWidth = std::max(tileset.tileWidth, size.width());
            tileset.tileHeight = std::max(tileset.tileHeight, size.height());
            tileset.tiles.append(tile);
            found = tileOf.insert(key, tile.id);
        }
        const mapfiles::Tile &tile = tileset.tiles[*found];
        mapfiles::MapObject object;
        // Object ids run from 1 in placement order.
        object.id = int(group.objects.size()) + 1;
        object.gid = quint32(tileset.firstGid + tile.id);
        object.x = p.x;
        // Tiled anchors a tile object at its bottom-left corner, so the stored y is the top plus
        // the picture's height; openLevel subtracts it again.
        object.y = double(p.y) + tile.image.height;
        object.width = tile.image.width;
        object.height = tile.image.height;
        object.properties = movementProperties(p.movement);
        group.objects.append(object);
    }
    tileset.tileCount = int(tileset.tiles.size());
    // An empty level writes no tileset but still writes its empty object group.
    if (!tileset.tiles.isEmpty())
        map.tilesets.append(tileset);
    map.objectGroups.append(group);
    return map;
}

void saveLevel(const QString &path, const QList<Placement> &placements)
{
    mapfiles::writeMap(levelMap(placements), path);
}

OpenedLevel openLevel(const QString &path)
{
    const mapfiles::Map map = mapfiles::readMap(path);
    QStringList leftOut = map.leftOut;
    // Multiplied in 64 bits, so a map whose tile count times tile size overflows an int is still
    // reported rather than wrapping to a match.
    if (map.width * qint64(map.tileWidth) != canvasWidth || map.height * qint64(map.tileHeight) != canvasHeight)
        leftOut.append(QCoreApplication::translate("LevelFile", "the map's size (a level is %1 x %2 pixels)")
                           .arg(canvasWidth)
                           .arg(canvasHeight));
    // A map with no background colour passes; the comparison ignores letter case.
    if (!map.backgroundColor.isEmpty() && map.backgroundColor.compare(background, Qt::CaseInsensitive) != 0)
        leftOut.append(QCoreApplication::translate("LevelFile", "the background colour"));
    if (!map.properties.isEmpty())
        leftOut.append(QCoreApplication::translate("LevelFile", "map properties"));
    for (const mapfiles::TileLayer &layer : map.tileLayers)
        leftOut.append(QCoreApplication::translate("LevelFile", "tile layer \"%1\"").arg(layer.name));

    int objectCount = 0;
    for (const mapfiles::ObjectGroup &group : map.objectGroups)
        objectCount += int(group.objects.size());
    // Counted before any picture is opened, so an oversized level is refused without reading
    // pictures.
    if (objectCount > placementCapacity)
        refuse(path,
               QCoreApplication::translate("LevelFile", "the level holds %1 objects, and at most %2 can be placed")
                   .arg(objectCount)
                   .arg(placementCapacity));

    OpenedLevel level;
    // Objects showing the same picture share its opening and its pixels: a level of a hundred
    // objects showing one large picture holds it once.
    SharedPictures pictures;
    level.pictures.reserve(size_t(objectCount));
    const QString folder = mapfiles::folderOf(path);
    // Records tile addresses from the map, which stays unchanged, so the later pass can find tiles
    // no object shows.
    QSet<const mapfiles::Tile *> used;
    for (const mapfiles::ObjectGroup &group : map.objectGroups) {
        for (const mapfiles::MapObject &object : group.objects) {
            const mapfiles::Map::TileRef ref = map.tileFor(object.gid);
            // Objects of a tileset cut from one picture are skipped and noted, each one adding the
            // note again.
            if (!ref.tileset->isImageCollection()) {
                leftOut.append(QCoreApplication::translate("LevelFile", "objects showing tiles of the tileset \"%1\", "
                                                                        "which is one picture cut into tiles")
                                   .arg(ref.tileset->name));
                continue;
            }
            const mapfiles::Tile &tile = *ref.tile;
            used.insert(&tile);
            Placement p;
            p.picturePath = tile.image.source;
            p.objectFile = objectFileOf(tile, folder);
            // The object's type wins over its tile's, and a level with neither falls back to the
            // background kind.
            p.kind = !object.type.isEmpty() ? object.type : !tile.type.isEmpty() ? tile.type : ws::kindFon;
            p.movement = readMovement(object, p.kind, path, leftOut);

            std::shared_ptr<OpenedPicture> picture;
            try {
                // One failing picture refuses the whole level, naming the object's id.
                picture = pictures.open(p.picturePath);
            } catch (const gfx::Error &error) {
                refuse(path,
                       QCoreApplication::translate("LevelFile", "the picture of object %1 cannot be read: %2")
                           .arg(object.id)
                           .arg(error.message()));
            }
            const QSize size = picture->size();
            // A width or height of zero or less means the picture's own size.
            const double width = object.width > 0 ? object.width : size.width();
            const double height = object.height > 0 ? object.height : size.height();
            // A differing size is only noted; the placement still takes the picture's size below.
            if (width != size.width() || height != size.height())
                leftOut.append(QCoreApplication::translate("LevelFile", "object sizes other than their picture's"));
            const std::optional<int> left = coordinate(object.x);
            // For example, y 100 with height 40 gives a top of 60.
            const std::optional<int> top = coordinate(object.y - height);
            // The far edges must be 32-bit numbers too, as hit tests add the size to the position.
            if (!left || !top || !coordinate(double(*left) + size.width()) || !coordinate(double(*top) + size.height()))
                refuse(path,
                       QCoreApplication::translate("LevelFile",
                                                   "object %1 lies at %2, %3, outside the range of 32-bit coordinates")
                           .arg(object.id)
                           .arg(object.x, 0, 'g', 17)
                           .arg(object.y, 0, 'g', 17));
            p.x = *left;
            p.y = *top;
            p.width = size.width();
            p.height = size.height();
            level.placements.append(p);
            // pictures[i] belongs to placements[i], since both are appended together.
            level.pictures.push_back(std::move(picture));
        }
    }

    for (const mapfiles::Tileset &tileset : map.tilesets) {
        if (!tileset.properties.isEmpty())
            leftOut.append(QCoreApplication::translate("LevelFile", "tileset properties"));
        for (const mapfiles::Tile &tile : tileset.tiles) {
            // Only image-collection tiles count as unused; other tilesets' tiles were already
            // noted with their objects.
            if (tileset.isImageCollection() && !used.contains(&tile))
                leftOut.append(QCoreApplication::translate("LevelFile", "tiles no object shows"));
            for (const mapfiles::Property &property : tile.properties) {
                // Every object showing the tile would take it on: movement belongs to one object.
                if (isMovementProperty(property.name))
                    refuse(path, QCoreApplication::translate("LevelFile", "line %1, column %2: tile %3 of the tileset "
                                                                          "\"%4\" holds \"%5\", which belongs to an object")
                                     .arg(property.line)
                                     .arg(property.column)
                                     .arg(tile.id)
                                     .arg(tileset.name, property.name));
                // Any tile property other than the object file is noted once per property met.
                if (property.name != objectProperty)
                    leftOut.append(QCoreApplication::translate("LevelFile", "tile properties"));
            }
            if (!tile.animation.isEmpty())
                leftOut.append(QCoreApplication::translate("LevelFile", "tile animations"));
        }
    }
    // The collected notes, duplicates included, go to leftOutSummary, which forms what OpenedLevel
    // reports.
    level.leftOut = mapfiles::leftOutSummary(leftOut);
    return level;
}

} // namespace level
