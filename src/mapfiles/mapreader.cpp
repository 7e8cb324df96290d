/*
 * Reads a fixed-size, orthogonal Tiled map into the Map model. It refuses, with the file position,
 * anything it cannot show, and it records in the map's left-out list what it drops. MapReader
 * extends TilesetReader: map() opens the file, reads the root's attributes and then dispatches
 * each top-level child, while layer groups recurse and add their offsets into their object layers.
 * A tileset given by source is read by its own TilesetReader, which reports into the same left-out
 * list. Gids are checked only after the whole file is read, once every tileset is known, using the
 * saved positions of tile layers and tile objects.
 */
#include "mapfiles/mapreader.h"

#include "graphics/error.h"
#include "graphics/textutil.h"
#include "mapfiles/mappaths.h"
#include "mapfiles/tilesetreader.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <climits>

namespace mapfiles {

namespace {

// The gid bits Tiled uses for flipped and rotated tiles.
constexpr quint32 flipBits = 0xF0000000u;
// Bounds the recursion of layerGroup, so a file with very deeply nested groups is refused instead
// of being followed call by call.
constexpr int maxGroupDepth = 64;

// A gid as written: digits alone are read as they stand, any other text by Qt's parser, which
// takes spaces around the digits and a plus, and refuses a minus ("-0" too); nothing for text that
// is no gid.
std::optional<quint32> gidValue(QStringView text)
{
    // A leading minus is refused even when plainWholeNumber reads it, so "-0" is no gid. A value
    // above UINT_MAX falls through to toUInt, which fails on it.
    if (const std::optional<qint64> plain = gfx::plainWholeNumber(text);
        plain && !text.startsWith(u'-') && *plain <= UINT_MAX)
        return quint32(*plain);
    bool ok = false;
    const quint32 gid = text.toUInt(&ok);
    return ok ? std::optional<quint32>(gid) : std::nullopt;
}

// The root name and refusal texts that open() uses. QT_TRANSLATE_NOOP only marks them for
// translation, and open() translates them in the "MapReader" context.
const FileKind mapKind{
    QLatin1String("map"),
    QT_TRANSLATE_NOOP("MapReader", "the file is empty, so it is not a Tiled map"),
    QT_TRANSLATE_NOOP("MapReader", "the file holds no XML element, so it is not a Tiled map"),
    QT_TRANSLATE_NOOP("MapReader", "the root element is <%1>, so the file is not a Tiled map"),
};

class MapReader : public TilesetReader {
public:
    using TilesetReader::TilesetReader;

    Map map()
    {
        // open() leaves the reader on <map>, so the attributes read next are the root's.
        open(mapKind);
        Map map;
        const QString orientation = text(QLatin1String("orientation"));
        if (orientation != QLatin1String("orthogonal"))
            fail(QCoreApplication::translate("MapReader",
                                             "the map's orientation is \"%1\": only orthogonal maps can be opened")
                     .arg(orientation));
        // Only the exact text "1" marks an infinite map; an absent attribute or "0" passes.
        if (attribute(QLatin1String("infinite")) == QLatin1String("1"))
            fail(QCoreApplication::translate("MapReader",
                                             "the map is infinite: only maps of a fixed size can be opened"));
        map.width = intAttribute(QLatin1String("width"), 1, maxMapSize);
        map.height = intAttribute(QLatin1String("height"), 1, maxMapSize);
        map.tileWidth = intAttribute(QLatin1String("tilewidth"), 1, maxTileSize);
        map.tileHeight = intAttribute(QLatin1String("tileheight"), 1, maxTileSize);
        map.backgroundColor = text(QLatin1String("backgroundcolor"));
        // tileLayer and objectGroup append through m_map, and leftOut writes through m_leftOut,
        // into this local map. m_map is cleared before the return, so it never points at the local
        // once map() has returned.
        m_map = &map;
        m_leftOut = &map.leftOut;

        while (nextChild()) {
            const auto name = elementName();
            if (name == QLatin1String("properties"))
                map.properties = properties();
            else if (name == QLatin1String("tileset"))
                map.tilesets.append(tilesetInMap());
            else if (name == QLatin1String("objectgroup"))
                objectGroup(0, 0);
            else if (name == QLatin1String("layer"))
                tileLayer();
            else if (name == QLatin1String("group"))
                layerGroup(0, 0);
            else if (name == QLatin1String("editorsettings"))
                m_xml.skipCurrentElement(); // the editor's view of the file, not its content
            else
                skipLayerOrElement();
        }
        // finish reads past </map>, so malformed text after the root still fails. The gids are
        // checked after that, with every tileset read, since a tileset element may follow the
        // layers that use it.
        finish();
        checkGids(map);
        m_map = nullptr;
        return map;
    }

private:
    Tileset tilesetInMap()
    {
        const gfx::FilePosition at = here();
        // firstgid must be at least 1 and fit in the bits below the flip bits: int(~flipBits) is
        // 0x0FFFFFFF, that is 268435455.
        const int firstGid = intAttribute(QLatin1String("firstgid"), 1, int(~flipBits));
        const QString source = text(QLatin1String("source"));
        if (source.isEmpty())
            return tilesetBody(firstGid);
        // The map's own <tileset> element is passed over; the content comes from the file it
        // names, resolved against this map's folder.
        skip();
        const QString tsx = resolvedPath(m_folder, source);
        try {
            TilesetReader reader(tsx);
            reader.reportLeftOutTo(m_leftOut);
            Tileset tileset = reader.tilesetFile();
            tileset.firstGid = firstGid;
            return tileset;
        } catch (const gfx::Error &error) {
            // Any error from the tileset file becomes a refusal of this map at the <tileset>
            // element, the inner message included.
            fail(QCoreApplication::translate("MapReader", "its tileset file cannot be read: %1").arg(error.message()),
                 at);
        }
    }

    // A layer group: its object layers are read with its offset added; nothing else of it is kept.
    void layerGroup(double offsetX, double offsetY)
    {
        // The depth rises on entry and falls at the end, so the 65th nested group is refused
        // before anything of it is read.
        if (++m_groupDepth > maxGroupDepth)
            fail(QCoreApplication::translate("MapReader", "layer groups are nested more than %1 deep")
                     .arg(maxGroupDepth));
        // Offsets add up down the nesting: a group at x offset 10 inside one at 5 passes 15 to its
        // object layers.
        offsetX += realAttribute(QLatin1String("offsetx"));
        offsetY += realAttribute(QLatin1String("offsety"));
        while (nextChild()) {
            const auto name = elementName();
            if (name == QLatin1String("objectgroup"))
                objectGroup(offsetX, offsetY);
            else if (name == QLatin1String("group"))
                layerGroup(offsetX, offsetY);
            else if (name == QLatin1String("properties")) {
                leftOut(QCoreApplication::translate("MapReader", "layer properties"));
                skip();
            } else
                skipLayerOrElement();
        }
        --m_groupDepth;
    }

    void skipLayerOrElement()
    {
        const auto name = elementName();
        // The name is read while the reader still stands on the start tag, before skip moves it to
        // the end.
        const QString layerName = text(QLatin1String("name"));
        if (name == QLatin1String("layer"))
            leftOut(QCoreApplication::translate("MapReader", "tile layer \"%1\" in a layer group").arg(layerName));
        else if (name == QLatin1String("imagelayer"))
            leftOut(QCoreApplication::translate("MapReader", "image layer \"%1\"").arg(layerName));
        else
            leftOut(QStringLiteral("<%1>").arg(name.toString()));
        skip();
    }

    // A tile layer at the top level, its cells as CSV or as <tile> elements; encoded or
    // compressed data is refused rather than guessed at.
    void tileLayer()
    {
        const gfx::FilePosition at = here();
        TileLayer layer;
        layer.id = intAttribute(QLatin1String("id"), 0, INT_MAX, 0);
        layer.name = text(QLatin1String("name"));
        layer.width = intAttribute(QLatin1String("width"), 1, maxMapSize);
        layer.height = intAttribute(QLatin1String("height"), 1, maxMapSize);
        // The product is taken in 64 bits, so two large sizes cannot overflow int before the
        // comparison.
        if (qint64(layer.width) * layer.height > maxLayerCells)
            fail(QCoreApplication::translate("MapReader", "the tile layer \"%1\" has %2 x %3 cells, more than %4")
                     .arg(layer.name)
                     .arg(layer.width)
                     .arg(layer.height)
                     .arg(maxLayerCells));
        // Each nonzero offset adds its own entry, so a layer offset in both x and y is recorded
        // twice.
        for (const char *attribute : {"offsetx", "offsety"})
            if (realAttribute(QLatin1String(attribute)) != 0)
                leftOut(QCoreApplication::translate("MapReader", "the offset of tile layer \"%1\"").arg(layer.name));
        bool hasData = false;
        while (nextChild()) {
            const auto name = elementName();
            if (name == QLatin1String("data")) {
                hasData = true;
                // A second <data> element replaces the cells of the first.
                layer.gids = layerData(layer);
            } else {
                leftOut(name == QLatin1String("properties")
                            ? QCoreApplication::translate("MapReader", "layer properties")
                            : QCoreApplication::translate("MapReader", "<%1> of tile layers").arg(name.toString()));
                skip();
            }
        }
        // The refusal points at the layer's start tag, saved in at, because the reader now stands
        // at its end.
        if (!hasData)
            fail(QCoreApplication::translate("MapReader", "the tile layer \"%1\" has no <data>").arg(layer.name), at);
        m_map->tileLayers.append(layer);
        // Entry i matches m_map->tileLayers[i], so checkGids can name where a layer with a bad gid
        // starts.
        m_layerPositions.append(at);
    }

    QList<quint32> layerData(const TileLayer &layer)
    {
        const QString encoding = text(QLatin1String("encoding"));
        const QString compression = text(QLatin1String("compression"));
        // Compression is checked first, so compressed data is refused for its compression whatever
        // its encoding.
        if (!compression.isEmpty())
            fail(QCoreApplication::translate("MapReader",
                                             "the tile layer \"%1\" is compressed (%2): only CSV data can be read")
                     .arg(layer.name, compression));
        QList<quint32> gids;
        // The reservation is bounded, because tileLayer has already refused a layer above
        // maxLayerCells.
        gids.reserve(cellCount(layer));
        if (encoding == QLatin1String("csv"))
            csvCells(layer, gids);
        else if (encoding.isEmpty())
            tileElementCells(layer, gids);
        else
            fail(QCoreApplication::translate("MapReader",
                                             "the tile layer \"%1\" is encoded as %2: only CSV data can be read")
                     .arg(layer.name, encoding));
        // Too many cells are refused in addCell as they arrive; this refuses too few.
        if (gids.size() != cellCount(layer))
            fail(QCoreApplication::translate("MapReader", "the tile layer \"%1\" holds %2 cells, not its %3")
                     .arg(layer.name)
                     .arg(gids.size())
                     .arg(cellCount(layer)));
        return gids;
    }

    static qsizetype cellCount(const TileLayer &layer) { return qsizetype(layer.width) * layer.height; }

    // The cells of a <data> element as comma-separated text.
    void csvCells(const TileLayer &layer, QList<quint32> &gids)
    {
        const QString csv = elementText();
        // Empty parts are kept, so a trailing comma or ",," yields an empty part that addCell
        // refuses as no tile number. Line breaks between rows are trimmed in addCell.
        for (QStringView number : QStringView(csv).tokenize(QLatin1Char(',')))
            addCell(layer, gids, number);
    }

    // The cells of a <data> element as <tile> elements, a tile without a gid an empty cell.
    void tileElementCells(const TileLayer &layer, QList<quint32> &gids)
    {
        while (nextChild()) {
            if (elementName() == QLatin1String("tile")) {
                const QStringView gid = attribute(QLatin1String("gid"));
                // A <tile/> whose gid is absent or written empty counts as the empty cell 0.
                addCell(layer, gids, gid.isEmpty() ? QStringView(u"0") : gid);
            } else if (elementName() == QLatin1String("chunk")) {
                fail(QCoreApplication::translate("MapReader",
                                                 "the tile layer \"%1\" is stored in chunks, as an infinite map's")
                         .arg(layer.name));
            }
            // Every child, a tile or anything else, is skipped to its end, so the next nextChild
            // moves on to its sibling.
            skip();
        }
    }

    // Appends the cell whose gid is written `number` (spaces around it aside), which must be a tile
    // number, unflipped, and within the layer's cells.
    void addCell(const TileLayer &layer, QList<quint32> &gids, QStringView written) const
    {
        const QStringView number = written.trimmed();
        const std::optional<quint32> gid = gidValue(number);
        if (!gid)
            fail(QCoreApplication::translate("MapReader", "\"%1\" in the tile layer \"%2\" is not a tile number")
                     .arg(number.left(20).toString(), layer.name));
        // Any of the top four bits makes a flipped or rotated cell: 0x80000001 is refused.
        if (*gid & flipBits)
            fail(QCoreApplication::translate("MapReader",
                                             "a cell of the tile layer \"%1\" shows its tile flipped or rotated "
                                             "(gid %2), which cannot be shown")
                     .arg(layer.name)
                     .arg(*gid));
        // This is checked before each append, so the list never grows past the layer's cell count.
        if (gids.size() >= cellCount(layer))
            fail(QCoreApplication::translate("MapReader", "the tile layer \"%1\" holds more than its %2 cells")
                     .arg(layer.name)
                     .arg(cellCount(layer)));
        gids.append(*gid);
    }

    void objectGroup(double offsetX, double offsetY)
    {
        ObjectGroup group;
        group.id = intAttribute(QLatin1String("id"), 0, INT_MAX, 0);
        group.name = text(QLatin1String("name"));
        offsetX += realAttribute(QLatin1String("offsetx"));
        offsetY += realAttribute(QLatin1String("offsety"));
        // Any draworder other than "index", an absent one included, counts as top-down.
        const bool topDown = text(QLatin1String("draworder")) != QLatin1String("index");
        if (text(QLatin1String("visible")) == QLatin1String("0"))
            leftOut(QCoreApplication::translate("MapReader", "hidden layers"));
        while (nextChild()) {
            const auto name = elementName();
            if (name == QLatin1String("object")) {
                // An object that is not a tile object comes back empty and is dropped; only kept
                // objects get the offsets.
                if (std::optional<MapObject> object = this->object()) {
                    object->x += offsetX;
                    object->y += offsetY;
                    group.objects.append(std::move(*object));
                }
            } else {
                leftOut(name == QLatin1String("properties")
                            ? QCoreApplication::translate("MapReader", "layer properties")
                            : QCoreApplication::translate("MapReader", "<%1> of object layers").arg(name.toString()));
                skip();
            }
        }
        // Tiled draws a top-down layer's objects from the top of the map down: by their y, objects
        // of one y in file order.
        if (topDown)
            std::stable_sort(group.objects.begin(), group.objects.end(),
                             [](const MapObject &a, const MapObject &b) { return a.y < b.y; });
        m_map->objectGroups.append(group);
    }

    // A tile object, or nothing for an object of another kind (which is left out).
    std::optional<MapObject> object()
    {
        // Counts every <object> in every layer, tile or not, so the limit bounds all of the file's
        // objects.
        if (++m_objectCount > maxObjects)
            fail(QCoreApplication::translate("MapReader", "the map holds more than %1 objects").arg(maxObjects));
        MapObject object;
        object.at = here();
        object.id = intAttribute(QLatin1String("id"), 0, INT_MAX, 0);
        object.type = typeAttribute();
        object.x = realAttribute(QLatin1String("x"));
        object.y = realAttribute(QLatin1String("y"));
        object.width = realAttribute(QLatin1String("width"));
        object.height = realAttribute(QLatin1String("height"));
        // A bad gid is refused here, before the template check.
        bool isTile = objectGid(object);
        if (!attribute(QLatin1String("template")).isNull()) {
            leftOut(QCoreApplication::translate("MapReader", "objects made from templates"));
            isTile = false;
        }
        // Only a tile object's rotation, name and visibility are recorded as left out.
        if (isTile)
            leaveOutTileObjectDetails();
        // The children are always read, even for an object already known not to be a tile, so that
        // the reader reaches the object's end.
        if (!objectProperties(object))
            isTile = false;
        if (!isTile) {
            leftOut(QCoreApplication::translate("MapReader", "objects that are not tiles"));
            return std::nullopt;
        }
        // Each kept object's gid is saved with its id and position for checkGids.
        m_gidUses.append({object.gid, object.id, object.at});
        return object;
    }

    // Reads the object's gid, which must name a tile unflipped; false for an object without one.
    bool objectGid(MapObject &object) const
    {
        const QStringView gid = attribute(QLatin1String("gid"));
        if (gid.isNull())
            return false;
        // Unreadable text maps to 0, so one check refuses both text that is no number and gid 0.
        object.gid = gidValue(gid).value_or(0);
        if (object.gid == 0)
            fail(QCoreApplication::translate("MapReader", "gid=\"%1\" of <object> is not a tile number")
                     .arg(gid.toString()));
        if (object.gid & flipBits)
            fail(QCoreApplication::translate("MapReader",
                                             "object %1 shows its tile flipped or rotated (gid %2), which "
                                             "cannot be shown")
                     .arg(object.id)
                     .arg(object.gid));
        return true;
    }

    // What a tile object can carry that the model does not keep.
    void leaveOutTileObjectDetails()
    {
        if (realAttribute(QLatin1String("rotation")) != 0)
            leftOut(QCoreApplication::translate("MapReader", "object rotation"));
        if (!attribute(QLatin1String("name")).isEmpty())
            leftOut(QCoreApplication::translate("MapReader", "object names"));
        if (attribute(QLatin1String("visible")) == QLatin1String("0"))
            leftOut(QCoreApplication::translate("MapReader", "hidden objects"));
    }

    // Reads the object's children: its properties, kept, and anything else (a shape, a text),
    // skipped; false when there was anything else, which makes it no tile object.
    bool objectProperties(MapObject &object)
    {
        bool onlyProperties = true;
        while (nextChild()) {
            if (elementName() == QLatin1String("properties")) {
                object.properties = properties();
                continue;
            }
            onlyProperties = false;
            skip();
        }
        return onlyProperties;
    }

    // Every object's gid must name a tile that exists, once every tileset is known.
    void checkGids(const Map &map) const
    {
        for (qsizetype i = 0; i < map.tileLayers.size(); ++i)
            for (quint32 gid : map.tileLayers[i].gids)
                if (gid != 0 && !map.tileFor(gid).exists())
                    fail(QCoreApplication::translate("MapReader",
                                                     "a cell of the tile layer \"%1\" shows gid %2, which is no "
                                                     "tile of the map's tilesets")
                             .arg(map.tileLayers[i].name)
                             .arg(gid),
                         m_layerPositions[i]);
        for (const GidUse &use : m_gidUses) {
            const Map::TileRef ref = map.tileFor(use.gid);
            if (!ref.exists())
                fail(QCoreApplication::translate("MapReader",
                                                 "object %1 shows gid %2, which is no tile of the map's tilesets")
                         .arg(use.objectId)
                         .arg(use.gid),
                     use.at);
        }
    }

    // One tile object's gid, with the id and position that a refusal of it names.
    struct GidUse {
        quint32 gid;
        int objectId;
        gfx::FilePosition at;
    };

    Map *m_map = nullptr;
    int m_objectCount = 0;
    int m_groupDepth = 0;
    QList<GidUse> m_gidUses;
    QList<gfx::FilePosition> m_layerPositions; // where each tile layer of the map starts
};

} // namespace

Map readMap(const QString &path)
{
    // Each call builds a fresh reader, so no count, depth or gid list carries from one file to the
    // next.
    return MapReader(path).map();
}

Tileset readTileset(const QString &path)
{
    return TilesetReader(path).tilesetFile();
}

QStringList leftOutSummary(const QStringList &leftOut)
{
    // order keeps each description at its first appearance, and counts tallies it: ["a", "b", "a"]
    // gives "a (2 times)" then "b". The %n form lets translations choose the plural.
    QStringList order;
    QHash<QString, int> counts;
    for (const QString &what : leftOut)
        if (counts[what]++ == 0)
            order.append(what);
    QStringList summary;
    for (const QString &what : std::as_const(order)) {
        const int count = counts[what];
        if (count == 1)
            summary.append(what);
        else
            summary.append(QCoreApplication::translate("MapReader", "%1 (%n times)", nullptr, count).arg(what));
    }
    return summary;
}

} // namespace mapfiles
