#pragma once

#include "script/model/gameworld.h"

#include <QString>
#include <QStringList>

// The stages' comments, which each stage's level keeps as its map property "comment".
namespace script {

// The comment of the level at `levelPath`: empty when it has none. Throws gfx::Error when the
// level cannot be read.
QString levelComment(const QString &levelPath);

// The game of the world at `worldPath`: its levels in stage order with their comments. Throws
// gfx::Error when the world or one of its levels is refused; nothing is changed.
Game readGame(const QString &worldPath);

// Writes `comment` into the level at `levelPath` (none when empty), keeping what the level holds.
// A level file holding more than a level keeps is refused with gfx::Error rather than thinned; a
// failed write leaves the file as it was.
void writeLevelComment(const QString &levelPath, const QString &comment);

} // namespace script
