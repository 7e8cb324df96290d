/*
 * Links the world's stage list to the comment each level keeps. readGame pairs each level path
 * from the world with the comment read from that level's map. writeLevelComment stores a changed
 * comment by reopening and resaving the whole level.
 */
#include "script/model/stagecomments.h"

#include "graphics/error.h"
#include "level/model/levelfile.h"
#include "mapfiles/mapreader.h"

#include <QCoreApplication>

namespace script {

QString levelComment(const QString &levelPath)
{
    // Only the map is read: a level whose pictures are missing still shows its comment.
    for (const mapfiles::Property &property : mapfiles::readMap(levelPath).properties)
        if (property.name == level::commentProperty && (property.type.isEmpty() || property.type == QLatin1String("string")))
            return property.value;
    // No matching property gives a null string, which counts as no comment.
    return QString();
}

Game readGame(const QString &worldPath)
{
    Game game;
    for (const QString &levelPath : stageLevelPaths(worldPath))
        game.append({levelPath, levelComment(levelPath)});
    return game;
}

void writeLevelComment(const QString &levelPath, const QString &comment)
{
    const level::OpenedLevel opened = level::openLevel(levelPath);
    // An unchanged comment skips the save, so the file is not touched.
    if (opened.comment == comment)
        return;
    // Checked before saving because saveLevel is given only placements, events and the comment;
    // anything listed in leftOut would otherwise be lost.
    if (!opened.leftOut.isEmpty())
        throw gfx::Error(QCoreApplication::translate("GameWorld", "The comment cannot be kept in \"%1\": the file holds what a level does not keep (%2)")
                             .arg(levelPath, opened.leftOut.join(QStringLiteral(", "))));
    level::saveLevel(levelPath, opened.placements, opened.events, comment);
}

} // namespace script
