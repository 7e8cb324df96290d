#pragma once

#include "background/field.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace mapfiles {
struct Map;
}

// The composition of a background as a Tiled map beside its picture, so that it can be edited
// again and reaches engines as a tile map: <name>.tmx, an orthogonal map of the field's cells at
// the fragment size over one embedded tileset, the picture <name>-tiles.png of the fragments of
// the last slicing; one CSV tile layer "fon" whose gid at each cell is the map grid's fragment
// number (0 for an empty cell); and map properties naming the tileset the designer loaded (a
// file relative to the map), the slicing's tile columns and rows, the field size entries and the
// object name.
namespace bg {

class State;

struct Composition {
    QString tilesetFile;   // the PNG tileset that was loaded and sliced, absolute
    int tileColumns = 0;   // of the slicing
    int tileRows = 0;
    QSize fragmentSize;    // of the slicing: the size of the map's cells
    int wantedWidth = 0;   // the field size entries, in pixels
    int wantedHeight = 0;
    QString objectName;
    int columns = 0;       // the field's cells
    int rows = 0;
    QList<int> cells;      // fragment numbers row by row, 0 for an empty cell

    int fragmentCount() const { return tileColumns * tileRows; }
    bool operator==(const Composition &) const = default;
};

// The paths of the composition files of an object, beside its picture in the objects folder:
// <name>.tmx and <name>-tiles.png.
QString compositionMapPath(const QString &objectName);
QString compositionTilesPath(const QString &objectName);

// The composition of the module state in a field of `field` cells (columns x rows), with the
// field size entries `wanted` and the object name.
Composition composition(const State &s, QSize field, QSize wanted, const QString &objectName);

// The fragments of the last slicing as one tileset picture: tile columns x tile rows fragments of
// the fragment size, each holding exactly what the fragment copy reads from `source` (white where
// a fragment reaches past its edges), so every fragment gets a whole tile of its own.
QImage tilesPicture(const State &s, const QImage &source);

// The Tiled map of a composition whose tileset picture is the file `tilesPath`.
mapfiles::Map compositionMap(const Composition &c, const QString &tilesPath);

// Why a tile map cannot show the composition (nothing sliced, fragments without area, or a cell
// holding a number above the fragment count: a fragment of an earlier slicing); empty when it can.
QString unshowable(const Composition &c);

// Writes the tileset picture `tiles` as the PNG file `tilesPath`, then the composition's map as
// `mapPath`, each in one step through the whole-file writer. Throws gfx::Error naming the file
// and the reason when one cannot be written, and before writing anything when a tile map cannot
// show the composition: nothing sliced, fragments without area, or a cell holding a number above
// the fragment count (a fragment of an earlier slicing).
void writeComposition(const Composition &c, const QImage &tiles, const QString &mapPath, const QString &tilesPath);

// Reads and checks the composition file at `path`: a map the reader accepts, with the editor's
// properties (tile columns and rows from 1 to 20, whole field size entries, the tileset file and
// the object name), one tileset of tile columns x tile rows tiles of the map's cell size, one tile
// layer the size of the map and at most 501 x 501 cells, and nothing else that would be shown.
// Throws gfx::Error naming the file and the reason.
Composition readComposition(const QString &path);

// A composition read and checked, its tileset decoded, and the field sized with its entries for
// a map grid control of the given size: everything reopening it needs, before anything changes.
struct OpenedComposition {
    Composition composition;
    QImage tileset;
    FieldLayout field;
};

// Reads the composition at `path` as readComposition does, then decodes its tileset, which must
// slice into fragments of the map's cell size, and sizes the field. Throws gfx::Error naming the
// composition file and the reason; nothing changes.
OpenedComposition openComposition(const QString &path, QSize mapGridSize);

// Puts an opened composition into the module state as loading its tileset, slicing it, sizing
// the field and clicking its cells would have left it: tileset and file name, fragment table,
// palette index, map grid (empty outside the composition's cells) and field sizes. No fragment is
// current and the cell history is empty.
void restoreComposition(State &s, const OpenedComposition &opened);

} // namespace bg
