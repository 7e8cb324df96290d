/*
 * Turns the map model into TMX and TSX text with Qt's stream writer. A Writer fills a caller's
 * byte array: its constructor opens the document and its destructor closes it, so mapBytes and
 * tilesetBytes keep it in an inner block and return the bytes only once that block has ended. The
 * map writer emits the map's properties, then its embedded tilesets, then all tile layers, then
 * all object groups. Both kinds of file share the image and properties helpers, which rewrite file
 * paths relative to the folder of the target path, fixed when the Writer is made.
 */
#include "mapfiles/mapwriter.h"

#include "graphics/wholefile.h"
#include "mapfiles/mappaths.h"

#include <QXmlStreamWriter>

#include <algorithm>

namespace mapfiles {

namespace {

const QString formatVersion = QStringLiteral("1.8");

// Numbers as Tiled writes them: whole values without a fraction.
QString number(double value)
{
    // Seventeen significant digits are enough for any double to read back exactly, and 'g' drops a
    // zero fraction, so 32.0 is written as "32".
    return QString::number(value, 'g', 17);
}

class Writer {
public:
    // The folder is taken once from the target path, and every image source and file property
    // written later is made relative to it.
    Writer(QByteArray *out, const QString &path) : m_xml(out), m_folder(folderOf(path))
    {
        m_xml.setAutoFormatting(true);
        // One space per nesting level.
        m_xml.setAutoFormattingIndent(1);
        m_xml.writeStartDocument();
    }

    // Ending the document also closes every element still open, so the text is complete only after
    // this runs.
    ~Writer() { m_xml.writeEndDocument(); }

    void map(const Map &map)
    {
        m_xml.writeStartElement(QStringLiteral("map"));
        m_xml.writeAttribute(QStringLiteral("version"), formatVersion);
        m_xml.writeAttribute(QStringLiteral("orientation"), QStringLiteral("orthogonal"));
        m_xml.writeAttribute(QStringLiteral("renderorder"), QStringLiteral("right-down"));
        m_xml.writeAttribute(QStringLiteral("width"), QString::number(map.width));
        m_xml.writeAttribute(QStringLiteral("height"), QString::number(map.height));
        m_xml.writeAttribute(QStringLiteral("tilewidth"), QString::number(map.tileWidth));
        m_xml.writeAttribute(QStringLiteral("tileheight"), QString::number(map.tileHeight));
        m_xml.writeAttribute(QStringLiteral("infinite"), QStringLiteral("0"));
        if (!map.backgroundColor.isEmpty())
            m_xml.writeAttribute(QStringLiteral("backgroundcolor"), map.backgroundColor);
        // Worked through nextIds: tile layers 1 and 2 and an object group 5 holding objects 3 and
        // 7 give nextlayerid 6 and nextobjectid 8.
        const NextIds next = nextIds(map);
        m_xml.writeAttribute(QStringLiteral("nextlayerid"), QString::number(next.layer));
        m_xml.writeAttribute(QStringLiteral("nextobjectid"), QString::number(next.object));
        // All tile layers come before all object groups, whatever order the model's layers had.
        properties(map.properties);
        for (const Tileset &ts : map.tilesets)
            tileset(ts, true);
        for (const TileLayer &layer : map.tileLayers)
            tileLayer(layer);
        for (const ObjectGroup &group : map.objectGroups)
            objectGroup(group);
        m_xml.writeEndElement();
    }

    // A tileset element; `inMap` adds the first gid an embedded tileset carries.
    void tileset(const Tileset &ts, bool inMap)
    {
        m_xml.writeStartElement(QStringLiteral("tileset"));
        // A map embeds its tilesets with the first gid; a standalone TSX file instead carries the
        // format version.
        if (inMap)
            m_xml.writeAttribute(QStringLiteral("firstgid"), QString::number(ts.firstGid));
        else
            m_xml.writeAttribute(QStringLiteral("version"), formatVersion);
        m_xml.writeAttribute(QStringLiteral("name"), ts.name);
        m_xml.writeAttribute(QStringLiteral("tilewidth"), QString::number(ts.tileWidth));
        m_xml.writeAttribute(QStringLiteral("tileheight"), QString::number(ts.tileHeight));
        m_xml.writeAttribute(QStringLiteral("tilecount"), QString::number(ts.tileCount));
        m_xml.writeAttribute(QStringLiteral("columns"), QString::number(ts.columns));
        if (ts.isImageCollection()) {
            // Tiled places the tiles of a collection in a one-cell grid.
            m_xml.writeEmptyElement(QStringLiteral("grid"));
            m_xml.writeAttribute(QStringLiteral("orientation"), QStringLiteral("orthogonal"));
            m_xml.writeAttribute(QStringLiteral("width"), QStringLiteral("1"));
            m_xml.writeAttribute(QStringLiteral("height"), QStringLiteral("1"));
        }
        properties(ts.properties);
        // A collection has no tileset image; each of its tiles carries its own, written below when
        // the tile's source is not empty.
        if (!ts.isImageCollection())
            image(ts.image);
        for (const Tile &t : ts.tiles) {
            m_xml.writeStartElement(QStringLiteral("tile"));
            m_xml.writeAttribute(QStringLiteral("id"), QString::number(t.id));
            if (!t.type.isEmpty())
                m_xml.writeAttribute(QStringLiteral("type"), t.type);
            properties(t.properties);
            if (!t.image.source.isEmpty())
                image(t.image);
            // An empty animation writes no animation element at all, rather than an empty one.
            if (!t.animation.isEmpty()) {
                m_xml.writeStartElement(QStringLiteral("animation"));
                for (const Frame &frame : t.animation) {
                    m_xml.writeEmptyElement(QStringLiteral("frame"));
                    m_xml.writeAttribute(QStringLiteral("tileid"), QString::number(frame.tileId));
                    m_xml.writeAttribute(QStringLiteral("duration"), QString::number(frame.duration));
                }
                m_xml.writeEndElement();
            }
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }

private:
    // The ids Tiled gives the next layer and the next object made in the map: one past the
    // largest in use.
    struct NextIds {
        // Starting at 1 gives a map with no layers or objects next ids of 1, keeping them above 0.
        int layer = 1;
        int object = 1;
    };

    static NextIds nextIds(const Map &map)
    {
        NextIds next;
        for (const TileLayer &layer : map.tileLayers)
            next.layer = std::max(next.layer, layer.id + 1);
        for (const ObjectGroup &group : map.objectGroups) {
            // Tile layers and object groups share one id sequence, so both raise the same next
            // layer id.
            next.layer = std::max(next.layer, group.id + 1);
            for (const MapObject &object : group.objects)
                next.object = std::max(next.object, object.id + 1);
        }
        return next;
    }

    void objectGroup(const ObjectGroup &group)
    {
        m_xml.writeStartElement(QStringLiteral("objectgroup"));
        m_xml.writeAttribute(QStringLiteral("id"), QString::number(group.id));
        m_xml.writeAttribute(QStringLiteral("name"), group.name);
        m_xml.writeAttribute(QStringLiteral("draworder"), QStringLiteral("index"));
        for (const MapObject &o : group.objects)
            object(o);
        m_xml.writeEndElement();
    }

    // Whether the element is empty must agree with the test at the end: only a started element is
    // closed there, and writing an end for an empty element would close the object group instead.
    void object(const MapObject &object)
    {
        // An object without properties stays an empty element.
        if (object.properties.isEmpty())
            m_xml.writeEmptyElement(QStringLiteral("object"));
        else
            m_xml.writeStartElement(QStringLiteral("object"));
        m_xml.writeAttribute(QStringLiteral("id"), QString::number(object.id));
        m_xml.writeAttribute(QStringLiteral("gid"), QString::number(object.gid));
        if (!object.type.isEmpty())
            m_xml.writeAttribute(QStringLiteral("type"), object.type);
        m_xml.writeAttribute(QStringLiteral("x"), number(object.x));
        m_xml.writeAttribute(QStringLiteral("y"), number(object.y));
        // Size is written only when both sides are positive; otherwise neither attribute appears.
        if (object.width > 0 && object.height > 0) {
            m_xml.writeAttribute(QStringLiteral("width"), number(object.width));
            m_xml.writeAttribute(QStringLiteral("height"), number(object.height));
        }
        if (!object.properties.isEmpty()) {
            properties(object.properties);
            m_xml.writeEndElement();
        }
    }

    // A tile layer with its cells as CSV, one line per row, as Tiled writes it.
    void tileLayer(const TileLayer &layer)
    {
        m_xml.writeStartElement(QStringLiteral("layer"));
        m_xml.writeAttribute(QStringLiteral("id"), QString::number(layer.id));
        m_xml.writeAttribute(QStringLiteral("name"), layer.name);
        m_xml.writeAttribute(QStringLiteral("width"), QString::number(layer.width));
        m_xml.writeAttribute(QStringLiteral("height"), QString::number(layer.height));
        m_xml.writeStartElement(QStringLiteral("data"));
        m_xml.writeAttribute(QStringLiteral("encoding"), QStringLiteral("csv"));
        QString csv;
        // A rough estimate: about four characters per gid plus one line break per row and the
        // leading one.
        csv.reserve(layer.gids.size() * 4 + layer.height + 1);
        csv += QLatin1Char('\n');
        // Traced for width 3 and gids 1 to 6: the text is "\n1,2,3,\n4,5,6\n", a comma after every
        // gid but the last, a line break after each full row.
        for (qsizetype i = 0; i < layer.gids.size(); ++i) {
            csv += QString::number(layer.gids[i]);
            if (i + 1 < layer.gids.size())
                csv += QLatin1Char(',');
            // The width test keeps a zero-width layer from dividing by zero; such a layer gets no
            // row breaks.
            if (layer.width > 0 && (i + 1) % layer.width == 0)
                csv += QLatin1Char('\n');
        }
        m_xml.writeCharacters(csv);
        m_xml.writeEndElement();
        m_xml.writeEndElement();
    }

    void image(const Image &image)
    {
        m_xml.writeEmptyElement(QStringLiteral("image"));
        // As with objects, the size is written only when both sides are positive.
        if (image.width > 0 && image.height > 0) {
            m_xml.writeAttribute(QStringLiteral("width"), QString::number(image.width));
            m_xml.writeAttribute(QStringLiteral("height"), QString::number(image.height));
        }
        // The model holds absolute paths; the file holds them relative to the folder of the target
        // path.
        m_xml.writeAttribute(QStringLiteral("source"), relativePath(m_folder, image.source));
        if (!image.trans.isEmpty())
            m_xml.writeAttribute(QStringLiteral("trans"), image.trans);
    }

    void properties(const Properties &properties)
    {
        // An empty list writes no properties element at all.
        if (properties.isEmpty())
            return;
        m_xml.writeStartElement(QStringLiteral("properties"));
        for (const Property &p : properties) {
            m_xml.writeEmptyElement(QStringLiteral("property"));
            m_xml.writeAttribute(QStringLiteral("name"), p.name);
            if (!p.type.isEmpty())
                m_xml.writeAttribute(QStringLiteral("type"), p.type);
            // Only properties of the file type hold paths and are made relative; every other value
            // is written as it stands.
            m_xml.writeAttribute(QStringLiteral("value"),
                                 p.type == fileType ? relativePath(m_folder, p.value) : p.value);
        }
        m_xml.writeEndElement();
    }

    QXmlStreamWriter m_xml;
    QString m_folder;
};

} // namespace

QByteArray mapBytes(const Map &map, const QString &path)
{
    QByteArray bytes;
    {
        // The inner block ends the Writer's life, and so the document, before the bytes are
        // returned.
        Writer writer(&bytes, path);
        writer.map(map);
    }
    return bytes;
}

QByteArray tilesetBytes(const Tileset &tileset, const QString &path)
{
    QByteArray bytes;
    {
        Writer writer(&bytes, path);
        writer.tileset(tileset, false);
    }
    return bytes;
}

void writeMap(const Map &map, const QString &path)
{
    // The whole text is built in memory before the file is touched, so a failure while writing
    // affects only the file step.
    gfx::writeWholeFile(path, mapBytes(map, path));
}

void writeTileset(const Tileset &tileset, const QString &path)
{
    gfx::writeWholeFile(path, tilesetBytes(tileset, path));
}

} // namespace mapfiles
