/*
 * Reads a Tiled tileset element, from a file of its own or from within a map, into a Tileset.
 * tilesetFile opens the file as the tileset kind, reads the body and then finishes. tilesetBody
 * reads the tileset's attributes, then walks its children, gathering properties, the image and the
 * tiles, and refusing over-long tile lists and duplicate tile ids. tile reads one tile's children,
 * and animation reads that tile's frames. Children it does not take are skipped, and all of them
 * except grid and transformations are reported through leftOut.
 */
#include "mapfiles/tilesetreader.h"

#include "mapfiles/mapreader.h"

#include <QCoreApplication>
#include <QSet>

namespace mapfiles {

namespace {

// The root name a tileset file must have, and the messages for an empty file, a file without
// elements and a wrong root. QT_TRANSLATE_NOOP marks them for translation in the "MapReader"
// context and leaves their source text here.
const FileKind tilesetKind{
    QLatin1String("tileset"),
    QT_TRANSLATE_NOOP("MapReader", "the file is empty, so it is not a Tiled tileset"),
    QT_TRANSLATE_NOOP("MapReader", "the file holds no XML element, so it is not a Tiled tileset"),
    QT_TRANSLATE_NOOP("MapReader", "the root element is <%1>, so the file is not a Tiled tileset"),
};

} // namespace

Tileset TilesetReader::tilesetFile()
{
    open(tilesetKind);
    // A tileset read from a file of its own gets first gid 1.
    Tileset tileset = tilesetBody(1);
    finish();
    return tileset;
}

Tileset TilesetReader::tilesetBody(int firstGid)
{
    Tileset ts;
    ts.firstGid = firstGid;
    ts.name = text(QLatin1String("name"));
    ts.tileWidth = intAttribute(QLatin1String("tilewidth"), 0, maxTileSize, 0);
    ts.tileHeight = intAttribute(QLatin1String("tileheight"), 0, maxTileSize, 0);
    ts.tileCount = intAttribute(QLatin1String("tilecount"), 0, maxMapSize, 0);
    ts.columns = intAttribute(QLatin1String("columns"), 0, maxMapSize, 0);
    // Holds the position of each tile element, at the same index as ts.tiles, so that the
    // duplicate and missing-image failures point at the tile itself. here() is taken before
    // this->tile() because reading the tile moves the reading past it.
    QList<gfx::FilePosition> tilePositions;
    QSet<int> ids;
    while (nextChild()) {
        const auto name = elementName();
        if (name == QLatin1String("properties")) {
            ts.properties = properties();
        } else if (name == QLatin1String("image")) {
            ts.image = image();
        } else if (name == QLatin1String("tile")) {
            // Checked before a tile is read, so the list never grows past maxTiles.
            if (ts.tiles.size() >= maxTiles)
                fail(QCoreApplication::translate("MapReader", "the tileset lists more than %1 tiles")
                         .arg(maxTiles));
            tilePositions.append(here());
            Tile tile = this->tile();
            // The failure points at the second listing, whose position is the last one appended.
            if (ids.contains(tile.id))
                fail(QCoreApplication::translate("MapReader", "tile %1 is listed twice in tileset \"%2\"")
                         .arg(tile.id)
                         .arg(ts.name),
                     tilePositions.last());
            ids.insert(tile.id);
            ts.tiles.append(tile);
        } else if (name == QLatin1String("grid") || name == QLatin1String("tileoffset")
                   || name == QLatin1String("transformations")) {
            // Grid and transformations are skipped silently; only a tile offset is reported as
            // left out.
            if (name == QLatin1String("tileoffset"))
                leftOut(QCoreApplication::translate("MapReader", "tile offset of tileset \"%1\"").arg(ts.name));
            skip();
        } else {
            leftOut(QCoreApplication::translate("MapReader", "<%1> of tileset \"%2\"")
                        .arg(name.toString(), ts.name));
            skip();
        }
    }
    // Checked only after every child is read, so the failure names the first tile in list order
    // that has no image source, at its own position.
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

Tile TilesetReader::tile()
{
    Tile tile;
    tile.id = intAttribute(QLatin1String("id"), 0, maxMapSize);
    tile.type = typeAttribute();
    while (nextChild()) {
        const auto name = elementName();
        if (name == QLatin1String("properties"))
            tile.properties = properties();
        else if (name == QLatin1String("image"))
            tile.image = image();
        else if (name == QLatin1String("animation"))
            tile.animation = animation();
        else {
            // An objectgroup inside a tile gets its own wording as collision shapes.
            leftOut(name == QLatin1String("objectgroup")
                        ? QCoreApplication::translate("MapReader", "tile collision shapes")
                        : QCoreApplication::translate("MapReader", "<%1> of tiles").arg(name.toString()));
            skip();
        }
    }
    return tile;
}

QList<Frame> TilesetReader::animation()
{
    QList<Frame> frames;
    frames.reserve(8);
    // Only <frame> children add a frame. Every child, a frame included, is skipped afterwards,
    // because a frame's attributes are all that is read from it.
    while (nextChild()) {
        if (elementName() == QLatin1String("frame")) {
            // Frames are capped at maxTiles, the same limit as the tiles of a tileset.
            if (frames.size() >= maxTiles)
                fail(QCoreApplication::translate("MapReader", "an animation has more than %1 frames")
                         .arg(maxTiles));
            Frame frame;
            frame.tileId = intAttribute(QLatin1String("tileid"), 0, maxMapSize);
            frame.duration = intAttribute(QLatin1String("duration"), 0, INT_MAX);
            frames.append(frame);
        }
        skip();
    }
    return frames;
}

} // namespace mapfiles
