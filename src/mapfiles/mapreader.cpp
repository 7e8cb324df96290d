#include "mapfiles/mapreader.h"

#include "graphics/error.h"
#include "mapfiles/mappaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <functional>

namespace mapfiles {

namespace {

// The gid bits Tiled uses for flipped and rotated tiles.
constexpr quint32 flipBits = 0xF0000000u;
constexpr int maxGroupDepth = 64;

// Where an element starts, for messages about it once the whole file is read.
struct Position {
    qint64 line = 0;
    qint64 column = 0;
};

// A kind of file the reader opens: its root element, and the reasons that refuse a file whose
// start shows it is no such file.
struct FileKind {
    QLatin1String root;
    const char *empty;
    const char *noElement;
    const char *otherRoot; // %1 is the root element found
};

const FileKind mapKind{
    QLatin1String("map"),
    QT_TRANSLATE_NOOP("MapReader", "the file is empty, so it is not a Tiled map"),
    QT_TRANSLATE_NOOP("MapReader", "the file holds no XML element, so it is not a Tiled map"),
    QT_TRANSLATE_NOOP("MapReader", "the root element is <%1>, so the file is not a Tiled map"),
};

const FileKind tilesetKind{
    QLatin1String("tileset"),
    QT_TRANSLATE_NOOP("MapReader", "the file is empty, so it is not a Tiled tileset"),
    QT_TRANSLATE_NOOP("MapReader", "the file holds no XML element, so it is not a Tiled tileset"),
    QT_TRANSLATE_NOOP("MapReader", "the root element is <%1>, so the file is not a Tiled tileset"),
};

class Reader {
public:
    explicit Reader(const QString &path) : m_path(path), m_folder(folderOf(path)) {}

    Map map()
    {
        open(mapKind);
        Map map;
        const QXmlStreamAttributes a = m_xml.attributes();
        const QString orientation = a.value(QStringLiteral("orientation")).toString();
        if (orientation != QLatin1String("orthogonal"))
            fail(QCoreApplication::translate("MapReader",
                                             "the map's orientation is \"%1\": only orthogonal maps can be opened")
                     .arg(orientation));
        if (a.value(QStringLiteral("infinite")) == QLatin1String("1"))
            fail(QCoreApplication::translate("MapReader",
                                             "the map is infinite: only maps of a fixed size can be opened"));
        map.width = intAttribute(QStringLiteral("width"), 1, maxMapSize);
        map.height = intAttribute(QStringLiteral("height"), 1, maxMapSize);
        map.tileWidth = intAttribute(QStringLiteral("tilewidth"), 1, maxTileSize);
        map.tileHeight = intAttribute(QStringLiteral("tileheight"), 1, maxTileSize);
        map.backgroundColor = a.value(QStringLiteral("backgroundcolor")).toString();
        m_map = &map;
        m_leftOut = &map.leftOut;

        while (m_xml.readNextStartElement()) {
            const auto name = m_xml.name();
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
        finish();
        checkGids(map);
        m_map = nullptr;
        return map;
    }

    Tileset tilesetFile()
    {
        open(tilesetKind);
        Tileset tileset = tilesetBody(1);
        finish();
        return tileset;
    }

private:
    [[noreturn]] void fail(const QString &reason, Position at) const
    {
        gfx::throwFileError(
            gfx::FileAction::Read, m_path,
            QCoreApplication::translate("MapReader", "line %1, column %2: %3").arg(at.line).arg(at.column).arg(reason));
    }

    [[noreturn]] void fail(const QString &reason) const { fail(reason, here()); }

    Position here() const { return {m_xml.lineNumber(), m_xml.columnNumber()}; }

    // Opens the file and reads up to its root element, which must be that of `kind`.
    void open(const FileKind &kind)
    {
        const QFileInfo info(m_path);
        if (info.isDir())
            gfx::throwFileError(gfx::FileAction::Open, m_path,
                                QCoreApplication::translate("MapReader", "Is a directory"));
        m_file.setFileName(m_path);
        if (!m_file.open(QIODevice::ReadOnly))
            gfx::throwFileError(gfx::FileAction::Open, m_path, m_file.errorString());
        if (m_file.size() > maxFileBytes)
            gfx::throwFileError(
                gfx::FileAction::Read, m_path,
                QCoreApplication::translate("MapReader", "the file is larger than %1 MiB").arg(maxFileBytes >> 20));
        if (m_file.size() == 0)
            fail(QCoreApplication::translate("MapReader", kind.empty));
        // Tiled's files use no XML namespaces; resolving them would only cost time.
        m_xml.setNamespaceProcessing(false);
        m_xml.setDevice(&m_file);
        if (!m_xml.readNextStartElement()) {
            xmlCheck();
            fail(QCoreApplication::translate("MapReader", kind.noElement));
        }
        if (m_xml.name() != kind.root)
            fail(QCoreApplication::translate("MapReader", kind.otherRoot).arg(m_xml.name().toString()));
    }

    // Reads to the end of the document, so a fault after the root element's end still counts.
    void finish()
    {
        while (!m_xml.atEnd())
            m_xml.readNext();
        xmlCheck();
    }

    // The XML reader's own error (malformed text, a premature end), with its line and column.
    void xmlCheck()
    {
        if (m_xml.hasError()) {
            if (m_xml.error() == QXmlStreamReader::CustomError)
                return;
            QString reason = m_xml.errorString();
            if (m_file.error() != QFileDevice::NoError)
                reason = m_file.errorString();
            fail(QCoreApplication::translate("MapReader", "%1 (not well-formed XML)").arg(reason));
        }
    }

    // Wraps readNextStartElement so that an XML fault inside an element is reported at once.
    bool nextChild()
    {
        const bool more = m_xml.readNextStartElement();
        if (!more)
            xmlCheck();
        return more;
    }

    void skip()
    {
        m_xml.skipCurrentElement();
        xmlCheck();
    }

    QString text(const QString &name) const { return m_xml.attributes().value(name).toString(); }

    int intAttribute(const QString &name, int low, int high, std::optional<int> fallback = std::nullopt)
    {
        const auto value = m_xml.attributes().value(name);
        if (value.isNull()) {
            if (fallback)
                return *fallback;
            fail(QCoreApplication::translate("MapReader", "<%1> has no %2").arg(m_xml.name().toString(), name));
        }
        bool ok = false;
        const qlonglong number = value.toLongLong(&ok);
        if (!ok || number < low || number > high)
            fail(QCoreApplication::translate("MapReader", "%1=\"%2\" of <%3> is not a whole number from %4 to %5")
                     .arg(name, value.toString(), m_xml.name().toString())
                     .arg(low)
                     .arg(high));
        return int(number);
    }

    double realAttribute(const QString &name)
    {
        const auto value = m_xml.attributes().value(name);
        if (value.isNull())
            return 0;
        // Most coordinates are whole numbers, which read much faster as such.
        bool ok = false;
        if (const int whole = value.toInt(&ok); ok)
            return whole;
        const double number = value.toDouble(&ok);
        if (!ok || !std::isfinite(number))
            fail(QCoreApplication::translate("MapReader", "%1=\"%2\" of <%3> is not a number")
                     .arg(name, value.toString(), m_xml.name().toString()));
        return number;
    }

    Properties properties()
    {
        Properties result;
        while (nextChild()) {
            if (m_xml.name() != QLatin1String("property")) {
                skip();
                continue;
            }
            Property p;
            p.line = m_xml.lineNumber();
            p.column = m_xml.columnNumber();
            p.name = text(QStringLiteral("name"));
            p.type = text(QStringLiteral("type"));
            // A property without a value attribute holds its value as text (several lines) or, for a
            // class, as nested properties, which are not kept.
            p.value = m_xml.attributes().hasAttribute(QStringLiteral("value"))
                          ? text(QStringLiteral("value"))
                          : m_xml.readElementText(QXmlStreamReader::SkipChildElements);
            xmlCheck();
            if (p.type == fileType && !p.value.isEmpty())
                p.value = resolvedPath(m_folder, p.value);
            if (p.type == QLatin1String("string"))
                p.type.clear();
            if (m_xml.isStartElement())
                skip();
            result.append(p);
        }
        return result;
    }

    Image image()
    {
        Image image;
        const QString source = text(QStringLiteral("source"));
        if (source.isEmpty())
            fail(QCoreApplication::translate("MapReader", "<image> has no source"));
        image.source = resolvedPath(m_folder, source);
        image.width = intAttribute(QStringLiteral("width"), 0, maxMapSize, 0);
        image.height = intAttribute(QStringLiteral("height"), 0, maxMapSize, 0);
        skip();
        return image;
    }

    Tileset tilesetInMap()
    {
        const Position at = here();
        const int firstGid = intAttribute(QStringLiteral("firstgid"), 1, int(~flipBits));
        const QString source = text(QStringLiteral("source"));
        if (source.isEmpty())
            return tilesetBody(firstGid);
        skip();
        const QString tsx = resolvedPath(m_folder, source);
        try {
            Reader reader(tsx);
            reader.m_leftOut = m_leftOut;
            Tileset tileset = reader.tilesetFile();
            tileset.firstGid = firstGid;
            return tileset;
        } catch (const gfx::Error &error) {
            fail(QCoreApplication::translate("MapReader", "its tileset file cannot be read: %1").arg(error.message()),
                 at);
        }
    }

    Tileset tilesetBody(int firstGid)
    {
        Tileset ts;
        ts.firstGid = firstGid;
        ts.name = text(QStringLiteral("name"));
        ts.tileWidth = intAttribute(QStringLiteral("tilewidth"), 0, maxTileSize, 0);
        ts.tileHeight = intAttribute(QStringLiteral("tileheight"), 0, maxTileSize, 0);
        ts.tileCount = intAttribute(QStringLiteral("tilecount"), 0, maxMapSize, 0);
        ts.columns = intAttribute(QStringLiteral("columns"), 0, maxMapSize, 0);
        QList<Position> tilePositions;
        QSet<int> ids;
        while (nextChild()) {
            const auto name = m_xml.name();
            if (name == QLatin1String("properties")) {
                ts.properties = properties();
            } else if (name == QLatin1String("image")) {
                ts.image = image();
            } else if (name == QLatin1String("tile")) {
                if (ts.tiles.size() >= maxTiles)
                    fail(QCoreApplication::translate("MapReader", "the tileset lists more than %1 tiles")
                             .arg(maxTiles));
                tilePositions.append(here());
                Tile tile = this->tile();
                if (ids.contains(tile.id))
                    fail(QCoreApplication::translate("MapReader", "tile %1 is listed twice in tileset \"%2\"")
                             .arg(tile.id)
                             .arg(ts.name),
                         tilePositions.last());
                ids.insert(tile.id);
                ts.tiles.append(tile);
            } else if (name == QLatin1String("grid") || name == QLatin1String("tileoffset")
                       || name == QLatin1String("transformations")) {
                if (name == QLatin1String("tileoffset"))
                    leftOut(QCoreApplication::translate("MapReader", "tile offset of tileset \"%1\"").arg(ts.name));
                skip();
            } else {
                leftOut(QCoreApplication::translate("MapReader", "<%1> of tileset \"%2\"")
                            .arg(name.toString(), ts.name));
                skip();
            }
        }
        if (ts.isImageCollection()) {
            for (qsizetype i = 0; i < ts.tiles.size(); ++i)
                if (ts.tiles[i].image.source.isEmpty())
                    fail(QCoreApplication::translate("MapReader", "tile %1 of the image collection \"%2\" has no image")
                             .arg(ts.tiles[i].id)
                             .arg(ts.name),
                         tilePositions[i]);
        }
        return ts;
    }

    Tile tile()
    {
        Tile tile;
        tile.id = intAttribute(QStringLiteral("id"), 0, maxMapSize);
        tile.type = typeAttribute();
        while (nextChild()) {
            const auto name = m_xml.name();
            if (name == QLatin1String("properties"))
                tile.properties = properties();
            else if (name == QLatin1String("image"))
                tile.image = image();
            else if (name == QLatin1String("animation"))
                tile.animation = animation();
            else {
                leftOut(name == QLatin1String("objectgroup")
                            ? QCoreApplication::translate("MapReader", "tile collision shapes")
                            : QCoreApplication::translate("MapReader", "<%1> of tiles").arg(name.toString()));
                skip();
            }
        }
        return tile;
    }

    QList<Frame> animation()
    {
        QList<Frame> frames;
        while (nextChild()) {
            if (m_xml.name() == QLatin1String("frame")) {
                if (frames.size() >= maxTiles)
                    fail(QCoreApplication::translate("MapReader", "an animation has more than %1 frames")
                             .arg(maxTiles));
                Frame frame;
                frame.tileId = intAttribute(QStringLiteral("tileid"), 0, maxMapSize);
                frame.duration = intAttribute(QStringLiteral("duration"), 0, INT_MAX);
                frames.append(frame);
            }
            skip();
        }
        return frames;
    }

    // Tiled 1.9 writes a tile's or an object's type as "class", 1.8 and 1.10 as "type".
    QString typeAttribute() const
    {
        const QString type = text(QStringLiteral("type"));
        return type.isEmpty() ? text(QStringLiteral("class")) : type;
    }

    // A layer group: its object layers are read with its offset added; nothing else of it is kept.
    void layerGroup(double offsetX, double offsetY)
    {
        if (++m_groupDepth > maxGroupDepth)
            fail(QCoreApplication::translate("MapReader", "layer groups are nested more than %1 deep")
                     .arg(maxGroupDepth));
        offsetX += realAttribute(QStringLiteral("offsetx"));
        offsetY += realAttribute(QStringLiteral("offsety"));
        while (nextChild()) {
            const auto name = m_xml.name();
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
        const auto name = m_xml.name();
        const QString layerName = text(QStringLiteral("name"));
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
        const Position at = here();
        TileLayer layer;
        layer.id = intAttribute(QStringLiteral("id"), 0, INT_MAX, 0);
        layer.name = text(QStringLiteral("name"));
        layer.width = intAttribute(QStringLiteral("width"), 1, maxMapSize);
        layer.height = intAttribute(QStringLiteral("height"), 1, maxMapSize);
        if (qint64(layer.width) * layer.height > maxLayerCells)
            fail(QCoreApplication::translate("MapReader", "the tile layer \"%1\" has %2 x %3 cells, more than %4")
                     .arg(layer.name)
                     .arg(layer.width)
                     .arg(layer.height)
                     .arg(maxLayerCells));
        for (const char *attribute : {"offsetx", "offsety"})
            if (realAttribute(QString::fromLatin1(attribute)) != 0)
                leftOut(QCoreApplication::translate("MapReader", "the offset of tile layer \"%1\"").arg(layer.name));
        bool hasData = false;
        while (nextChild()) {
            const auto name = m_xml.name();
            if (name == QLatin1String("data")) {
                hasData = true;
                layer.gids = layerData(layer);
            } else {
                leftOut(name == QLatin1String("properties")
                            ? QCoreApplication::translate("MapReader", "layer properties")
                            : QCoreApplication::translate("MapReader", "<%1> of tile layers").arg(name.toString()));
                skip();
            }
        }
        if (!hasData)
            fail(QCoreApplication::translate("MapReader", "the tile layer \"%1\" has no <data>").arg(layer.name), at);
        m_map->tileLayers.append(layer);
        m_layerPositions.append(at);
    }

    QList<quint32> layerData(const TileLayer &layer)
    {
        const QString encoding = text(QStringLiteral("encoding"));
        const QString compression = text(QStringLiteral("compression"));
        if (!compression.isEmpty())
            fail(QCoreApplication::translate("MapReader",
                                             "the tile layer \"%1\" is compressed (%2): only CSV data can be read")
                     .arg(layer.name, compression));
        const qsizetype cells = qsizetype(layer.width) * layer.height;
        QList<quint32> gids;
        gids.reserve(cells);
        const auto add = [&](QStringView number) {
            bool ok = false;
            const quint32 gid = number.trimmed().toUInt(&ok);
            if (!ok)
                fail(QCoreApplication::translate("MapReader", "\"%1\" in the tile layer \"%2\" is not a tile number")
                         .arg(number.trimmed().left(20).toString(), layer.name));
            if (gid & flipBits)
                fail(QCoreApplication::translate("MapReader",
                                                 "a cell of the tile layer \"%1\" shows its tile flipped or rotated "
                                                 "(gid %2), which cannot be shown")
                         .arg(layer.name)
                         .arg(gid));
            if (gids.size() >= cells)
                fail(QCoreApplication::translate("MapReader", "the tile layer \"%1\" holds more than its %2 cells")
                         .arg(layer.name)
                         .arg(cells));
            gids.append(gid);
        };
        if (encoding == QLatin1String("csv")) {
            const QString csv = m_xml.readElementText(QXmlStreamReader::SkipChildElements);
            xmlCheck();
            for (QStringView number : QStringView(csv).split(QLatin1Char(',')))
                add(number);
        } else if (encoding.isEmpty()) {
            while (nextChild()) {
                if (m_xml.name() == QLatin1String("tile")) {
                    const QString gid = text(QStringLiteral("gid"));
                    add(gid.isEmpty() ? QStringView(u"0") : QStringView(gid));
                } else if (m_xml.name() == QLatin1String("chunk")) {
                    fail(QCoreApplication::translate("MapReader",
                                                     "the tile layer \"%1\" is stored in chunks, as an infinite map's")
                             .arg(layer.name));
                }
                skip();
            }
        } else {
            fail(QCoreApplication::translate("MapReader",
                                             "the tile layer \"%1\" is encoded as %2: only CSV data can be read")
                     .arg(layer.name, encoding));
        }
        if (gids.size() != cells)
            fail(QCoreApplication::translate("MapReader", "the tile layer \"%1\" holds %2 cells, not its %3")
                     .arg(layer.name)
                     .arg(gids.size())
                     .arg(cells));
        return gids;
    }

    void objectGroup(double offsetX, double offsetY)
    {
        ObjectGroup group;
        group.id = intAttribute(QStringLiteral("id"), 0, INT_MAX, 0);
        group.name = text(QStringLiteral("name"));
        offsetX += realAttribute(QStringLiteral("offsetx"));
        offsetY += realAttribute(QStringLiteral("offsety"));
        const bool topDown = text(QStringLiteral("draworder")) != QLatin1String("index");
        if (text(QStringLiteral("visible")) == QLatin1String("0"))
            leftOut(QCoreApplication::translate("MapReader", "hidden layers"));
        while (nextChild()) {
            const auto name = m_xml.name();
            if (name == QLatin1String("object")) {
                if (std::optional<MapObject> object = this->object()) {
                    object->x += offsetX;
                    object->y += offsetY;
                    group.objects.append(*object);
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
        const Position at = here();
        if (++m_objectCount > maxObjects)
            fail(QCoreApplication::translate("MapReader", "the map holds more than %1 objects").arg(maxObjects));
        MapObject object;
        object.line = at.line;
        object.column = at.column;
        object.id = intAttribute(QStringLiteral("id"), 0, INT_MAX, 0);
        object.type = typeAttribute();
        object.x = realAttribute(QStringLiteral("x"));
        object.y = realAttribute(QStringLiteral("y"));
        object.width = realAttribute(QStringLiteral("width"));
        object.height = realAttribute(QStringLiteral("height"));
        const auto gid = m_xml.attributes().value(QStringLiteral("gid"));
        bool isTile = !gid.isNull();
        if (isTile) {
            bool ok = false;
            object.gid = gid.toUInt(&ok);
            if (!ok || object.gid == 0)
                fail(QCoreApplication::translate("MapReader", "gid=\"%1\" of <object> is not a tile number")
                         .arg(gid.toString()));
            if (object.gid & flipBits)
                fail(QCoreApplication::translate("MapReader",
                                                 "object %1 shows its tile flipped or rotated (gid %2), which "
                                                 "cannot be shown")
                         .arg(object.id)
                         .arg(object.gid));
        }
        if (!m_xml.attributes().value(QStringLiteral("template")).isNull()) {
            leftOut(QCoreApplication::translate("MapReader", "objects made from templates"));
            isTile = false;
        }
        if (isTile) {
            if (realAttribute(QStringLiteral("rotation")) != 0)
                leftOut(QCoreApplication::translate("MapReader", "object rotation"));
            if (!text(QStringLiteral("name")).isEmpty())
                leftOut(QCoreApplication::translate("MapReader", "object names"));
            if (text(QStringLiteral("visible")) == QLatin1String("0"))
                leftOut(QCoreApplication::translate("MapReader", "hidden objects"));
        }
        while (nextChild()) {
            if (m_xml.name() == QLatin1String("properties")) {
                object.properties = properties();
                continue;
            }
            isTile = false;
            skip();
        }
        if (!isTile) {
            leftOut(QCoreApplication::translate("MapReader", "objects that are not tiles"));
            return std::nullopt;
        }
        m_gidUses.append({object.gid, object.id, at});
        return object;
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

    void leftOut(const QString &what)
    {
        if (m_leftOut)
            m_leftOut->append(what);
    }

    struct GidUse {
        quint32 gid;
        int objectId;
        Position at;
    };

    QString m_path;
    QString m_folder;
    QFile m_file;
    QXmlStreamReader m_xml;
    Map *m_map = nullptr;
    QStringList *m_leftOut = nullptr;
    int m_objectCount = 0;
    int m_groupDepth = 0;
    QList<GidUse> m_gidUses;
    QList<Position> m_layerPositions; // where each tile layer of the map starts
};

} // namespace

Map readMap(const QString &path)
{
    return Reader(path).map();
}

Tileset readTileset(const QString &path)
{
    return Reader(path).tilesetFile();
}

QStringList leftOutSummary(const QStringList &leftOut)
{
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
