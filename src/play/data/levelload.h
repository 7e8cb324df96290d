#pragma once

#include "level/model/levelstate.h"
#include "runtime/leveldata.h"

// Everything a level needs to play, read from the files once when play starts.
namespace play {

// The level of `placements` as the game core's data: every object with its picture (the file the
// level canvas shows, drawn opaque as the canvas draws it); an active object with an object file
// also with its sheet, made from the object file, its strip and, when it is there, its tileset;
// an object with the movement "8 направлений" steered by its keys, one with a path moving along it,
// one with a transparent colour drawn without it. Each file is read once however
// many objects use it. The first file that cannot be read, in placement order (an object's
// picture, then its object file, strip and tileset), throws gfx::Error naming it.
runtime::LevelData readLevelData(const QList<level::Placement> &placements);

} // namespace play
