#pragma once

#include "mapfiles/mapmodel.h"

#include <QByteArray>
#include <QString>

namespace mapfiles {

// The TMX (version 1.8) text of `map` as a file at `path` holds it: orthogonal, finite, every
// path relative to the folder of `path`, written with "/". Layer and object ids are the model's
// (Tiled wants them unique and above 0); the next free ones follow the largest.
QByteArray mapBytes(const Map &map, const QString &path);

// The TSX text of `tileset` as a file at `path` holds it.
QByteArray tilesetBytes(const Tileset &tileset, const QString &path);

// Write those texts in one step through the whole-file writer: a failure throws gfx::Error and
// leaves any earlier file at `path` as it was.
void writeMap(const Map &map, const QString &path);
void writeTileset(const Tileset &tileset, const QString &path);

} // namespace mapfiles
