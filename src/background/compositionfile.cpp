/*
 * Saves a background's composition as a tile map and reopens it. composition copies the state's
 * slicing, field entries and cells; tilesPicture lays the fragments out as the tileset picture;
 * writeComposition checks with unshowable, then writes the picture and the map. Reading goes
 * through readComposition (properties, anything beyond a composition, the tileset's shape, the
 * layer), openComposition (decodes the tileset, checks that its slicing gives the map's cell size,
 * sizes the field) and restoreComposition, which alone changes State. Each refusal goes through
 * gfx::refuseFile with the map's path and a translated reason.
 */
#include "background/compositionfile.h"

#include "background/fragments.h"
#include "background/render.h"
#include "background/tileset.h"
#include "graphics/canvas.h"
#include "graphics/error.h"
#include "graphics/pictures.h"
#include "graphics/wholefile.h"
#include "mapfiles/mappaths.h"
#include "mapfiles/mapreader.h"
#include "mapfiles/mapwriter.h"
#include "workspace/paths.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <iterator>

namespace bg {

namespace {

// The property names compositionMap writes and compositionProperties reads back; beyondComposition
// uses the same six to tell other properties apart.
const QString tilesetProperty = QStringLiteral("tileset");
const QString tileColumnsProperty = QStringLiteral("tileColumns");
const QString tileRowsProperty = QStringLiteral("tileRows");
const QString fieldWidthProperty = QStringLiteral("fieldWidth");
const QString fieldHeightProperty = QStringLiteral("fieldHeight");
const QString objectNameProperty = QStringLiteral("objectName");
const QString layerName = QStringLiteral("fon");
const QString tilesetName = QStringLiteral("fragments");
// The range a read tileColumns or tileRows must lie in, from 1 up.
constexpr int maxTiles = 20; // tile columns or rows of a slicing

QString besidePicture(const QString &objectName, const QString &suffix)
{
    QString path = ws::objectPicturePath(objectName);
    // Drops the last four characters, the length of ".bmp", before adding the suffix: a picture
    // path ending in "sky.bmp" gives "sky.tmx" or "sky-tiles.png".
    path.chop(qsizetype(sizeof(".bmp") - 1));
    return path + suffix;
}

} // namespace

// Checks in order: no fragments, an empty fragment size, then any cell naming a fragment past the
// count; an empty string means a tile map can hold the composition.
QString unshowable(const Composition &c)
{
    if (c.fragmentCount() <= 0)
        return QCoreApplication::translate("CompositionFile",
                                           "no tileset has been sliced, so there are no fragments to keep as tiles");
    if (c.fragmentSize.isEmpty())
        return QCoreApplication::translate(
                   "CompositionFile", "the last slicing gave fragments of %1 x %2 pixels, which a tile map cannot hold")
            .arg(c.fragmentSize.width())
            .arg(c.fragmentSize.height());
    // Cells run row by row, so index i is column i % columns, row i / columns: with 4 columns,
    // index 9 is cell (1, 2).
    for (qsizetype i = 0; i < c.cells.size(); ++i)
        if (c.cells[i] > c.fragmentCount())
            return QCoreApplication::translate(
                       "CompositionFile",
                       "cell (%1, %2) holds fragment %3, but the last slicing made %4 fragments, and a "
                       "tile map can show only those")
                .arg(i % c.columns)
                .arg(i / c.columns)
                .arg(c.cells[i])
                .arg(c.fragmentCount());
    return QString();
}

namespace {

// The first property of that name is used; a missing one refuses the file.
const mapfiles::Property &requiredProperty(const mapfiles::Map &map, const QString &name, const QString &path)
{
    for (const mapfiles::Property &p : map.properties)
        if (p.name == name)
            return p;
    gfx::refuseFile(path,
                 QCoreApplication::translate("CompositionFile",
                                             "the map has no property \"%1\", so it is no background's composition")
                     .arg(name));
}

// Parsed as a 64-bit number so that values beyond int fail the range check before the cast; the
// message quotes at most 20 characters of the value. With the tile range 1 to 20, "25" is refused.
int wholeProperty(const mapfiles::Map &map, const QString &name, qint64 low, qint64 high, const QString &path)
{
    const QString value = requiredProperty(map, name, path).value;
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (!ok || number < low || number > high)
        gfx::refuseFile(path,
                     QCoreApplication::translate("CompositionFile",
                                                 "its property \"%1\" is \"%2\", not a whole number from %3 to %4")
                         .arg(name, value.left(20))
                         .arg(low)
                         .arg(high));
    return int(number);
}

// What the map holds beyond a background's composition, which reopening would lose.
QStringList beyondComposition(const mapfiles::Map &map)
{
    // These six are what a composition writes; any other property adds an entry to the list of
    // what reopening would lose.
    static const QStringList ours{tilesetProperty, tileColumnsProperty, tileRowsProperty, fieldWidthProperty,
                                  fieldHeightProperty, objectNameProperty};
    // Starts from what the reader itself left out of the map.
    QStringList extra = map.leftOut;
    for (const mapfiles::Property &p : map.properties)
        if (!ours.contains(p.name))
            extra << QCoreApplication::translate("CompositionFile", "map properties of its own");
    if (map.tilesets.size() > 1)
        extra << QCoreApplication::translate("CompositionFile", "more than one tileset");
    if (map.tileLayers.size() > 1)
        extra << QCoreApplication::translate("CompositionFile", "more than one tile layer");
    if (!map.objectGroups.isEmpty())
        extra << QCoreApplication::translate("CompositionFile", "object layers");
    for (const mapfiles::Tileset &tileset : map.tilesets) {
        if (!tileset.properties.isEmpty())
            extra << QCoreApplication::translate("CompositionFile", "tileset properties");
        if (!tileset.tiles.isEmpty())
            extra << QCoreApplication::translate("CompositionFile",
                                                 "tiles with types, properties, pictures or animations of their own");
    }
    return mapfiles::leftOutSummary(extra);
}

// The composition's tileset, slicing, field size entries and object name, from the map's properties.
Composition compositionProperties(const mapfiles::Map &map, const QString &path)
{
    // Fragment size, field columns, rows and cells are left for readComposition, which takes them
    // from the map's cells and layer.
    Composition c;
    const QString tileset = requiredProperty(map, tilesetProperty, path).value;
    if (tileset.isEmpty())
        gfx::refuseFile(path,
                     QCoreApplication::translate("CompositionFile", "its property \"%1\" names no tileset")
                         .arg(tilesetProperty));
    // A file property comes back absolute; one typed otherwise is relative to the map as well.
    c.tilesetFile = mapfiles::resolvedPath(mapfiles::folderOf(path), tileset);
    c.tileColumns = wholeProperty(map, tileColumnsProperty, 1, maxTiles, path);
    c.tileRows = wholeProperty(map, tileRowsProperty, 1, maxTiles, path);
    // The field entries may be any int here: they are kept as typed, and openComposition's sizing
    // is where they must fit.
    c.wantedWidth = wholeProperty(map, fieldWidthProperty, INT_MIN, INT_MAX, path);
    c.wantedHeight = wholeProperty(map, fieldHeightProperty, INT_MIN, INT_MAX, path);
    c.objectName = requiredProperty(map, objectNameProperty, path).value;
    return c;
}

// The map's tileset, which must hold the fragments of the slicing `c` names, at its fragment size.
const mapfiles::Tileset &fragmentTileset(const mapfiles::Map &map, const Composition &c, const QString &path)
{
    if (map.tilesets.isEmpty())
        gfx::refuseFile(path, QCoreApplication::translate("CompositionFile", "the map has no tileset"));
    // Only the first tileset is used; beyondComposition has already refused a map with more than
    // one.
    const mapfiles::Tileset &tiles = map.tilesets.first();
    // The tileset must have the stored number of columns and the composition's fragment count of
    // tiles.
    if (tiles.columns != c.tileColumns || tiles.tileCount != c.fragmentCount())
        gfx::refuseFile(
            path,
            QCoreApplication::translate("CompositionFile",
                                        "its tileset has %1 columns and %2 tiles, not the %3 x %4 fragments its "
                                        "properties name")
                .arg(tiles.columns)
                .arg(tiles.tileCount)
                .arg(c.tileColumns)
                .arg(c.tileRows));
    // fragmentSize was set from the map's cell size just before this is called, so a tileset whose
    // tiles differ from the cells is refused.
    if (QSize(tiles.tileWidth, tiles.tileHeight) != c.fragmentSize)
        gfx::refuseFile(
            path,
            QCoreApplication::translate("CompositionFile", "its tileset's tiles are %1 x %2 pixels, its cells %3 x %4")
                .arg(tiles.tileWidth)
                .arg(tiles.tileHeight)
                .arg(map.tileWidth)
                .arg(map.tileHeight));
    const QSize tilesSize(c.tileColumns * map.tileWidth, c.tileRows * map.tileHeight);
    // A picture size of 0 skips the check. Otherwise 4 x 3 fragments of 32 x 24 need a 128 x 72
    // picture.
    if (tiles.image.width != 0 && tiles.image.height != 0 && QSize(tiles.image.width, tiles.image.height) != tilesSize)
        gfx::refuseFile(path,
                     QCoreApplication::translate(
                         "CompositionFile", "its tileset picture is %1 x %2 pixels, not %3 x %4 fragments of %5 x %6")
                         .arg(tiles.image.width)
                         .arg(tiles.image.height)
                         .arg(c.tileColumns)
                         .arg(c.tileRows)
                         .arg(map.tileWidth)
                         .arg(map.tileHeight));
    return tiles;
}

// The map's tile layer, which must cover the map, a field the editor's map grid can hold.
const mapfiles::TileLayer &fieldLayer(const mapfiles::Map &map, const QString &path)
{
    // The field must fit the editor's tableSize x tableSize grid before its layer is looked at.
    if (map.width > tableSize || map.height > tableSize)
        gfx::refuseFile(path,
                     QCoreApplication::translate("CompositionFile",
                                                 "its field of %1 x %2 cells is larger than the editor's %3 x %3")
                         .arg(map.width)
                         .arg(map.height)
                         .arg(tableSize));
    if (map.tileLayers.isEmpty())
        gfx::refuseFile(path, QCoreApplication::translate("CompositionFile", "the map has no tile layer"));
    const mapfiles::TileLayer &layer = map.tileLayers.first();
    // The layer must cover exactly the map's cells, so its gids line up with the cells row by row.
    if (layer.width != map.width || layer.height != map.height)
        gfx::refuseFile(path,
                     QCoreApplication::translate("CompositionFile", "its tile layer has %1 x %2 cells, the map %3 x %4")
                         .arg(layer.width)
                         .arg(layer.height)
                         .arg(map.width)
                         .arg(map.height));
    return layer;
}

} // namespace

QString compositionMapPath(const QString &objectName)
{
    return besidePicture(objectName, QStringLiteral(".tmx"));
}

QString compositionTilesPath(const QString &objectName)
{
    return besidePicture(objectName, QStringLiteral("-tiles.png"));
}

Composition composition(const State &s, QSize field, QSize wanted, const QString &objectName)
{
    Composition c;
    c.tilesetFile = s.tilesetFileName;
    c.tileColumns = s.tileColumns;
    c.tileRows = s.tileRows;
    c.fragmentSize = QSize(s.fragmentWidth, s.fragmentHeight);
    c.wantedWidth = wanted.width();
    c.wantedHeight = wanted.height();
    c.objectName = objectName;
    // Field sizes are clamped to 1 to tableSize: a field width of 0 still keeps one column.
    c.columns = std::clamp(field.width(), 1, tableSize);
    c.rows = std::clamp(field.height(), 1, tableSize);
    c.cells.reserve(qsizetype(c.columns) * c.rows);
    // Row by row, the order unshowable indexes and compositionMap writes as gids.
    for (int r = 0; r < c.rows; ++r)
        for (int col = 0; col < c.columns; ++col)
            c.cells.append(s.mapGrid[col][r]);
    return c;
}

QImage tilesPicture(const State &s, const QImage &source)
{
    const int w = s.fragmentWidth, h = s.fragmentHeight;
    // A white picture of the whole slicing; fragment n goes to column (n - 1) % tileColumns, row
    // (n - 1) / tileColumns, so with 4 columns fragment 5 lands at column 0, row 1.
    QImage tiles = gfx::whitePicture(s.tileColumns * w, s.tileRows * h);
    for (int n = 1; n <= s.fragmentCount && n < tableSize; ++n) {
        const int i = (n - 1) % s.tileColumns, j = (n - 1) / s.tileColumns;
        fragmentCopy(s, n, source, tiles, QRect(w * i, h * j, w, h));
    }
    return tiles;
}

mapfiles::Map compositionMap(const Composition &c, const QString &tilesPath)
{
    mapfiles::Map map;
    map.width = c.columns;
    map.height = c.rows;
    map.tileWidth = c.fragmentSize.width();
    map.tileHeight = c.fragmentSize.height();
    map.backgroundColor = fieldColor.name();
    // The field entries are written as typed, not as sized, so reopening sizes the field again
    // from them.
    map.properties = {
        {tilesetProperty, mapfiles::fileType, c.tilesetFile},
        {tileColumnsProperty, mapfiles::intType, QString::number(c.tileColumns)},
        {tileRowsProperty, mapfiles::intType, QString::number(c.tileRows)},
        {fieldWidthProperty, mapfiles::intType, QString::number(c.wantedWidth)},
        {fieldHeightProperty, mapfiles::intType, QString::number(c.wantedHeight)},
        {objectNameProperty, QString(), c.objectName},
    };

    mapfiles::Tileset tileset;
    tileset.name = tilesetName;
    tileset.tileWidth = map.tileWidth;
    tileset.tileHeight = map.tileHeight;
    tileset.tileCount = c.fragmentCount();
    tileset.columns = c.tileColumns;
    // The picture size written is the whole slicing at the cell size, the size fragmentTileset
    // checks on reading.
    tileset.image = {tilesPath, c.tileColumns * map.tileWidth, c.tileRows * map.tileHeight, QString()};
    map.tilesets = {tileset};

    mapfiles::TileLayer layer;
    layer.id = 1;
    layer.name = layerName;
    layer.width = c.columns;
    layer.height = c.rows;
    layer.gids.reserve(c.cells.size());
    for (int n : c.cells)
        layer.gids.append(n == 0 ? 0 : quint32(tileset.firstGid + n - 1));
    map.tileLayers = {layer};
    return map;
}

void writeComposition(const Composition &c, const QImage &tiles, const QString &mapPath, const QString &tilesPath)
{
    // Nothing is written when the composition cannot be shown.
    if (const QString reason = unshowable(c); !reason.isEmpty())
        gfx::throwFileError(gfx::FileAction::Write, mapPath, reason);
    // The tileset picture goes first, so a map is never written over a picture it does not fit.
    gfx::savePng(tiles, tilesPath);
    mapfiles::writeMap(compositionMap(c, tilesPath), mapPath);
}

Composition readComposition(const QString &path)
{
    const mapfiles::Map map = mapfiles::readMap(path);
    // Properties are read first, so a file that is no composition is refused for a missing
    // property before anything else.
    Composition c = compositionProperties(map, path);
    if (const QStringList extra = beyondComposition(map); !extra.isEmpty())
        gfx::refuseFile(path,
                     QCoreApplication::translate("CompositionFile",
                                                 "the map holds what a background's composition does not keep: %1")
                         .arg(extra.join(QStringLiteral("; "))));
    // Set before fragmentTileset, which compares the tiles' size with it.
    c.fragmentSize = QSize(map.tileWidth, map.tileHeight);
    const mapfiles::Tileset &tiles = fragmentTileset(map, c, path);
    const mapfiles::TileLayer &layer = fieldLayer(map, path);
    c.columns = map.width;
    c.rows = map.height;
    // The reader has checked that every gid names a tile of the tileset: a fragment up to the count.
    c.cells.reserve(layer.gids.size());
    for (quint32 gid : layer.gids)
        c.cells.append(gid == 0 ? 0 : int(gid - quint32(tiles.firstGid)) + 1);
    return c;
}

OpenedComposition openComposition(const QString &path, QSize mapGridSize)
{
    OpenedComposition opened;
    opened.composition = readComposition(path);
    const Composition &c = opened.composition;
    try {
        // A tileset that fails to decode is refused under the composition's path, with the
        // decoder's reason in the message.
        opened.tileset = decodeTileset(c.tilesetFile);
    } catch (const gfx::Error &error) {
        gfx::refuseFile(
            path,
            QCoreApplication::translate("CompositionFile", "its tileset cannot be loaded: %1").arg(error.message()));
    }
    // Slicing the decoded tileset by the stored counts must give the map's cell size, so a tileset
    // picture that has been replaced by one of another size is refused.
    const QSize sliced(fragmentSize(opened.tileset.width(), c.tileColumns),
                       fragmentSize(opened.tileset.height(), c.tileRows));
    if (sliced != c.fragmentSize)
        gfx::refuseFile(
            path,
            QCoreApplication::translate("CompositionFile",
                                        "its tileset \"%1\" is %2 x %3 pixels, which sliced %4 x %5 gives fragments "
                                        "of %6 x %7, not the map's %8 x %9")
                .arg(c.tilesetFile)
                .arg(opened.tileset.width())
                .arg(opened.tileset.height())
                .arg(c.tileColumns)
                .arg(c.tileRows)
                .arg(sliced.width())
                .arg(sliced.height())
                .arg(c.fragmentSize.width())
                .arg(c.fragmentSize.height()));

    // The field is sized from the grid's current size, the tileset and the stored entries, as the
    // size button would size it.
    FieldRequest request;
    request.gridWidth = mapGridSize.width();
    request.gridHeight = mapGridSize.height();
    request.tilesetWidth = opened.tileset.width();
    request.tilesetHeight = opened.tileset.height();
    request.tileColumns = c.tileColumns;
    request.tileRows = c.tileRows;
    request.wantedWidth = c.wantedWidth;
    request.wantedHeight = c.wantedHeight;
    FieldSizes sizes;
    try {
        // A sizing failure is refused under the composition's path, with its reason in the
        // message.
        opened.field = sizeField(request, sizes);
    } catch (const gfx::Error &error) {
        gfx::refuseFile(
            path, QCoreApplication::translate("CompositionFile", "its field cannot be sized: %1").arg(error.message()));
    }
    // Only files have been read so far; State is changed later, by restoreComposition.
    return opened;
}

void restoreComposition(State &s, const OpenedComposition &opened)
{
    const Composition &c = opened.composition;
    // The tileset goes in before slicing, which slices the stored picture by the stored counts.
    s.tileset = opened.tileset;
    s.tilesetFileName = c.tilesetFile;
    slice(s, s.tileset.width(), s.tileset.height(), c.tileColumns, c.tileRows);
    resetPaletteIndex(s);
    // The palette is filled into the state only: the drawing callback does nothing.
    fillPalette(s, [](int, QPoint) {});
    s.currentFragment = 0;
    // The whole grid is emptied first, so cells outside the reopened field hold no fragments from
    // before.
    for (auto &column : s.mapGrid)
        std::fill(std::begin(column), std::end(column), 0);
    for (int r = 0; r < c.rows; ++r)
        for (int col = 0; col < c.columns; ++col)
            s.mapGrid[col][r] = c.cells[qsizetype(r) * c.columns + col];
    s.field = opened.field.sizes;
    // The history is cleared: its steps were taken on the grid as it was before.
    s.cellHistory.clear();
}

} // namespace bg
