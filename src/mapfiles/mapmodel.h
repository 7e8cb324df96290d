#pragma once

#include "graphics/error.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A small model of the Tiled map (TMX) and tileset (TSX) content the editors write and read.
// Every path held here is absolute: the writer makes it relative to the file it writes, the
// reader resolves it against the file it came from.
namespace mapfiles {

// A custom property. `type` is empty for a string, else Tiled's type name ("int", "file", ...).
struct Property {
    QString name;
    QString type;
    QString value;
    // Where the property stands in the file it was read from (0 for one made in memory), so
    // that a mapping that refuses its value can say where.
    gfx::FilePosition at = {};
};
using Properties = QList<Property>;

// The property types our files use besides strings: a path, and a whole number.
inline const QString fileType = QStringLiteral("file");
inline const QString intType = QStringLiteral("int");

// The value of the property `name`, or an empty text when there is none.
QString propertyValue(const Properties &properties, const QString &name);

// An image's transparent colour as the file writes it ("rrggbb"), and back; none for "".
QString transText(std::optional<QRgb> colour);
std::optional<QRgb> transColour(const QString &trans);

struct Image {
    QString source;
    int width = 0; // 0 when the file does not say
    int height = 0;
    // The colour the picture does not draw, "rrggbb" in lower case; empty for none.
    QString trans;
};

// One frame of a tile's animation: another tile of the same tileset, shown for `duration` ms.
struct Frame {
    int tileId = 0;
    int duration = 0;
};

struct Tile {
    int id = 0;
    QString type;
    Properties properties;
    Image image; // empty source for a tile of a tileset with one image
    QList<Frame> animation;
};

struct Tileset {
    int firstGid = 1;
    QString name;
    int tileWidth = 0;
    int tileHeight = 0;
    int tileCount = 0;
    int columns = 0;
    Image image; // the one picture of a tileset cut into a grid; empty source for a collection
    QList<Tile> tiles;
    Properties properties;

    bool isImageCollection() const { return image.source.isEmpty(); }
    // The tile of that id, or null.
    const Tile *tile(int id) const;
};

// A tile object: Tiled anchors it at its bottom-left corner, so `y` is its bottom.
struct MapObject {
    int id = 0;
    quint32 gid = 0;
    QString type;
    double x = 0;
    double y = 0;
    double width = 0; // 0 when the file does not say: the tile's size applies
    double height = 0;
    Properties properties;
    gfx::FilePosition at = {}; // where the object stands in the file it was read from; 0 for one made in memory
};

// A tile layer: `gids` holds width x height cells row by row, 0 for an empty cell.
struct TileLayer {
    int id = 0;
    QString name;
    int width = 0;
    int height = 0;
    QList<quint32> gids;
};

// The objects of one object layer, in file order. Objects of groups nested in layer groups are
// gathered into their own ObjectGroup with the groups' offsets added up.
struct ObjectGroup {
    int id = 0;
    QString name;
    QList<MapObject> objects;
};

struct Map {
    int width = 0; // in tiles
    int height = 0;
    int tileWidth = 1;
    int tileHeight = 1;
    QString backgroundColor; // "#rrggbb", empty for none
    Properties properties;
    QList<Tileset> tilesets;
    // Our maps draw their tile layers below their object layers, and the writer writes them so.
    QList<TileLayer> tileLayers;
    QList<ObjectGroup> objectGroups;

    // What the file held that the model does not keep, one plain description each (for
    // example "tile layer \"Ground\""), in file order. Filled by the reader only.
    QStringList leftOut;

    // What a gid refers to: the tileset that holds it (null for none), the tile's id in it, and
    // the tile's entry when the tileset lists one.
    struct TileRef {
        const Tileset *tileset = nullptr;
        qint64 id = 0;
        const Tile *tile = nullptr;
        // Whether such a tile exists: listed in a collection, or within a grid tileset's count.
        bool exists() const;
    };
    TileRef tileFor(quint32 gid) const;
};

} // namespace mapfiles
