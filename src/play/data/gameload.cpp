/*
 * Reads every stage of a game before play. It refuses an empty list, opens each level in order and
 * reads its data through readLevelData, so the first stage that fails stops the reading, and then
 * hands all the stages to runtime::gameOf.
 */
#include "play/data/gameload.h"

#include "graphics/error.h"
#include "level/model/levelfile.h"
#include "play/data/levelload.h"

#include <QCoreApplication>

#include <vector>

namespace play {

runtime::GameData readGameData(const QStringList &levelPaths)
{
    if (levelPaths.isEmpty())
        throw gfx::Error(QCoreApplication::translate("PlayWorld", "The game has no stage to play"));
    std::vector<runtime::LevelData> stages;
    stages.reserve(size_t(levelPaths.size()));
    for (const QString &path : levelPaths) {
        const level::OpenedLevel opened = level::openLevel(path);
        stages.push_back(readLevelData(opened.placements, opened.events));
    }
    return runtime::gameOf(std::move(stages));
}

} // namespace play
