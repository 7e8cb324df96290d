#pragma once

#include "level/model/events.h"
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
// The level's object files (level::objectNames order) are its kinds: each object knows the index of
// its own, and each kind is the first placed object of its file, which a create action copies.
// `events` become the core's rows (see play::eventData).
runtime::LevelData readLevelData(const QList<level::Placement> &placements, const level::Events &events = {});

} // namespace play
