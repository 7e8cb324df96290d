#pragma once

#include "level/levelstate.h"
#include "play/world.h"

// Everything a level needs to play, read from the files once when play starts.
namespace play {

// The world of `placements`: every object with its picture (the file the level canvas shows);
// an active object with an object file also with its sheet, made from the object file, its strip
// (the object file's name with "1.bmp" for ".bvt") and, when it is there, its tileset (".tsx"
// for ".bvt"); an object with the movement "8 направлений" steered by its keys. Each file is read
// once however many objects use it. The first file that cannot be read throws gfx::Error naming
// it, and nothing is returned.
World loadWorld(const QList<level::Placement> &placements);

// Where an active object's strip and tileset lie beside its object file.
QString stripPathOf(const QString &objectFile);
QString tilesetPathOf(const QString &objectFile);

} // namespace play
