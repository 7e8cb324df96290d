#pragma once

#include "mapfiles/mapmodel.h"

#include <QString>

namespace mapfiles {

// The limits a file must keep to be read at all; the editors check their own, tighter ones.
constexpr qint64 maxFileBytes = 16 * 1024 * 1024;
constexpr int maxMapSize = 1 << 20;      // tiles across or down
constexpr int maxTileSize = 1 << 16;     // pixels across or down
constexpr int maxTiles = 1 << 16;        // tiles listed in one tileset
constexpr int maxTilesets = 1 << 10;
constexpr int maxObjects = 1 << 16;      // tile objects in one map
constexpr int maxLayerCells = 1 << 22;   // cells of one tile layer

// Reads and checks the TMX file at `path`: an orthogonal, finite map whose tilesets (embedded
// or in TSX files), tile layers (CSV or <tile> elements; encoded, compressed or chunked data is
// refused) and object layers are sound, every gid unflipped and naming a tile that exists, every
// tile of an image collection with its image. Paths come back absolute.
// Layers, elements and attributes the model does not keep are described in Map::leftOut.
// Any failure throws gfx::Error naming the file, the line and column, and the reason.
Map readMap(const QString &path);

// Reads and checks the TSX file at `path` in the same way.
Tileset readTileset(const QString &path);

// The left-out descriptions once each, in first-seen order, with a count where one occurred
// more than once: "object properties (3 times)".
QStringList leftOutSummary(const QStringList &leftOut);

} // namespace mapfiles
