#pragma once

#include "runtime/leveldata.h"

#include <QString>

namespace mapfiles {
struct Tileset;
}

namespace ws {
struct ActiveObjectFile;
}

namespace play {

// How an active object's tileset names the tile that animates a sequence: "right.rest" ...
// "down.destruction".
QString sequenceName(runtime::Direction direction, runtime::AnimationKind kind);

// An active object's animations for the game core: each sequence's frames as its object file
// gives them, each shown for the duration the tileset's animation of that sequence gives it
// (none when there is no tileset, no such animation or no duration for that frame: the core's
// default). `strip` is the index of its strip among the level's pictures.
runtime::SheetData sheetData(const ws::ActiveObjectFile &object, int strip, const mapfiles::Tileset *tileset);

} // namespace play
