#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The game: its stages in play order, kept as a Tiled world file ("game.world" in the working
// directory). Each stage is a level file; the world places the levels left to right in stage
// order, one level canvas wide with a gap between them, so Tiled opens the whole game side by
// side. The order is read back from the maps' x.
namespace script {

// A stage of the game: its level file (absolute) and its comment, which the level keeps as its
// map property "comment".
struct Stage {
    QString levelPath;
    QString comment;

    bool operator==(const Stage &) const = default;
};
using Game = QList<Stage>;

// The pixels between two stages' levels in the world.
constexpr int stageGap = 64;
// The most stages a world may hold.
constexpr int maxStages = 999;

// The game's world file in the working directory: <dir>/game.world.
QString gameWorldPath();

// The level files of the world at `worldPath`, absolute, in stage order (by x, then by the
// order in the file). The world is refused with gfx::Error naming the file and the reason when
// it cannot be read, is no JSON (with the line and column), is no world, or holds a map that is
// no .tmx file, a level that does not exist or positions and sizes that are not whole numbers.
QStringList stageLevelPaths(const QString &worldPath);

// The world's JSON for those levels, their file names relative to the folder of `worldPath`.
QByteArray worldBytes(const QStringList &levelPaths, const QString &worldPath);

// Writes the world in one step through the whole-file writer: a failure throws gfx::Error and
// leaves any earlier file at `worldPath` as it was.
void writeWorld(const QStringList &levelPaths, const QString &worldPath);

} // namespace script
