#include "level/model/levelfile.h"

#include "graphics/error.h"
#include "level/model/bmpblit.h"
#include "level/model/eventsjson.h"
#include "level/model/movementproperties.h"
#include "level/model/placement.h"
#include "level/model/sharedpictures.h"
#include "mapfiles/mappaths.h"
#include "mapfiles/mapreader.h"
#include "workspace/objectfiles.h"

#include <QCoreApplication>
#include <QSet>

#include <cmath>
#include <limits>

namespace level {

namespace {

// A rounded coordinate, or nothing when it lies outside the 32-bit range.
std::optional<int> coordinate(double value)
{
    const double rounded = std::rint(value);
    if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(rounded);
}

// The tile's object file, absolute. Tiled types a property it does not know as a string, whose
// value the reader leaves as written: it is relative to the level's folder too.
QString objectFileOf(const mapfiles::Tile &tile, const QString &levelFolder)
{
    for (const mapfiles::Property &property : tile.properties)
        if (property.name == objectFileProperty && !property.value.isEmpty())
            return property.type == mapfiles::fileType ? property.value
                                                       : mapfiles::resolvedPath(levelFolder, property.value);
    return QString();
}

// The level's comment: a text property "comment" (one of another type is not kept).
bool isComment(const mapfiles::Property &property)
{
    return property.name == commentProperty && (property.type.isEmpty() || property.type == QLatin1String("string"));
}

QString readComment(const mapfiles::Map &map)
{
    for (const mapfiles::Property &property : map.properties)
        if (isComment(property))
            return property.value;
    return QString();
}

// What the map as a whole holds that a level does not keep.
void noteMapLeftOut(const mapfiles::Map &map, QStringList &leftOut)
{
    if (map.width * qint64(map.tileWidth) != canvasWidth || map.height * qint64(map.tileHeight) != canvasHeight)
        leftOut.append(QCoreApplication::translate("LevelFile", "the map's size (a level is %1 x %2 pixels)").arg(canvasWidth).arg(canvasHeight));
    if (!map.backgroundColor.isEmpty() && map.backgroundColor.compare(levelBackground, Qt::CaseInsensitive) != 0)
        leftOut.append(QCoreApplication::translate("LevelFile", "the background colour"));
    for (const mapfiles::Property &property : map.properties)
        if (property.name != eventsProperty && !isComment(property))
            leftOut.append(QCoreApplication::translate("LevelFile", "map properties"));
    for (const mapfiles::TileLayer &layer : map.tileLayers)
        leftOut.append(QCoreApplication::translate("LevelFile", "tile layer \"%1\"").arg(layer.name));
}

int objectCount(const mapfiles::Map &map, const QString &path)
{
    int count = 0;
    for (const mapfiles::ObjectGroup &group : map.objectGroups)
        count += int(group.objects.size());
    if (count > placementCapacity)
        gfx::refuseFile(path, QCoreApplication::translate("LevelFile", "the level holds %1 objects, and at most %2 can be placed").arg(count).arg(placementCapacity));
    return count;
}

// What the tilesets hold that a level does not keep: their properties, tiles no object shows, tile
// properties other than the object file, animations. Movement on a tile is refused, as every
// object showing the tile would take it on, while movement belongs to one object.
void noteTilesetsLeftOut(const mapfiles::Map &map, const QSet<const mapfiles::Tile *> &used, const QString &path,
                         QStringList &leftOut)
{
    for (const mapfiles::Tileset &tileset : map.tilesets) {
        if (!tileset.properties.isEmpty())
            leftOut.append(QCoreApplication::translate("LevelFile", "tileset properties"));
        for (const mapfiles::Tile &tile : tileset.tiles) {
            if (tileset.isImageCollection() && !used.contains(&tile))
                leftOut.append(QCoreApplication::translate("LevelFile", "tiles no object shows"));
            for (const mapfiles::Property &property : tile.properties) {
                if (isMovementProperty(property.name))
                    gfx::throwFileErrorAt(path, property.at,
                                          QCoreApplication::translate("LevelFile", "tile %1 of the tileset \"%2\" holds \"%3\", which belongs to an object")
                                              .arg(tile.id)
                                              .arg(tileset.name, property.name));
                if (property.name != objectFileProperty)
                    leftOut.append(QCoreApplication::translate("LevelFile", "tile properties"));
            }
            if (!tile.animation.isEmpty())
                leftOut.append(QCoreApplication::translate("LevelFile", "tile animations"));
        }
    }
}

// The level's events, from its map property, naming only objects the level holds.
Events readLevelEvents(const mapfiles::Map &map, const QList<Placement> &placements, const QString &path)
{
    for (const mapfiles::Property &property : map.properties) {
        if (property.name != eventsProperty)
            continue;
        if (!property.type.isEmpty())
            gfx::throwFileErrorAt(path, property.at,
                                  QCoreApplication::translate("LevelFile", "the events are text, not \"%1\"").arg(property.type));
        return readEvents(property.value, objectNames(placements), path, property.at);
    }
    return {};
}

// Reads the level's objects one by one into placements, each with its picture opened.
class ObjectReader {
public:
    ObjectReader(const QString &path, OpenedLevel &level, QStringList &leftOut)
        : m_path(path), m_folder(mapfiles::folderOf(path)), m_level(level), m_leftOut(leftOut)
    {
    }

    // The tiles that objects show.
    const QSet<const mapfiles::Tile *> &used() const { return m_used; }

    void read(const mapfiles::Map &map, const mapfiles::MapObject &object)
    {
        const mapfiles::Map::TileRef ref = map.tileFor(object.gid);
        if (!ref.tileset->isImageCollection()) {
            m_leftOut.append(QCoreApplication::translate("LevelFile", "objects showing tiles of the tileset \"%1\", which is one picture cut into tiles")
                                 .arg(ref.tileset->name));
            return;
        }
        const mapfiles::Tile &tile = *ref.tile;
        m_used.insert(&tile);
        Placement p;
        p.picturePath = tile.image.source;
        p.objectFile = objectFileOf(tile, m_folder);
        p.kind = !object.type.isEmpty() ? object.type : !tile.type.isEmpty() ? tile.type : ws::kindFon;
        p.transparent = mapfiles::transColour(tile.image.trans);
        p.movement = readMovement(object, p.kind, m_path, m_leftOut);
        std::shared_ptr<OpenedPicture> picture = openPicture(object, p.picturePath);
        place(object, p, picture->size());
        m_level.placements.append(p);
        m_level.pictures.push_back(std::move(picture));
    }

private:
    std::shared_ptr<OpenedPicture> openPicture(const mapfiles::MapObject &object, const QString &file)
    {
        try {
            return m_pictures.open(file);
        } catch (const gfx::Error &error) {
            gfx::refuseFile(m_path, QCoreApplication::translate("LevelFile", "the picture of object %1 cannot be read: %2").arg(object.id).arg(error.message()));
        }
    }

    // Places `p` where the object's bottom-left anchor puts a picture of `size`.
    void place(const mapfiles::MapObject &object, Placement &p, QSize size)
    {
        const double width = object.width > 0 ? object.width : size.width();
        const double height = object.height > 0 ? object.height : size.height();
        if (width != size.width() || height != size.height())
            m_leftOut.append(QCoreApplication::translate("LevelFile", "object sizes other than their picture's"));
        const std::optional<int> left = coordinate(object.x);
        const std::optional<int> top = coordinate(object.y - height);
        // The far edges must be 32-bit numbers too, as hit tests add the size to the position.
        if (!left || !top || !coordinate(double(*left) + size.width()) || !coordinate(double(*top) + size.height()))
            gfx::refuseFile(m_path, QCoreApplication::translate("LevelFile", "object %1 lies at %2, %3, outside the range of 32-bit coordinates")
                               .arg(object.id)
                               .arg(object.x, 0, 'g', 17)
                               .arg(object.y, 0, 'g', 17));
        p.x = *left;
        p.y = *top;
        p.width = size.width();
        p.height = size.height();
    }

    QString m_path;
    QString m_folder;
    OpenedLevel &m_level;
    QStringList &m_leftOut;
    // Objects showing the same picture share its opening and its pixels: a level of a hundred
    // objects showing one large picture holds it once.
    SharedPictures m_pictures;
    QSet<const mapfiles::Tile *> m_used;
};

} // namespace

OpenedLevel openLevel(const QString &path)
{
    const mapfiles::Map map = mapfiles::readMap(path);
    QStringList leftOut = map.leftOut;
    noteMapLeftOut(map, leftOut);
    OpenedLevel level;
    level.pictures.reserve(size_t(objectCount(map, path)));
    ObjectReader objects(path, level, leftOut);
    for (const mapfiles::ObjectGroup &group : map.objectGroups)
        for (const mapfiles::MapObject &object : group.objects)
            objects.read(map, object);
    noteTilesetsLeftOut(map, objects.used(), path, leftOut);
    level.events = readLevelEvents(map, level.placements, path);
    level.comment = readComment(map);
    level.leftOut = mapfiles::leftOutSummary(leftOut);
    return level;
}

} // namespace level
