/*
 * Turns a level, or a game of stages, into one web page file. The loaders read the level data,
 * runtime packs it into bytes, and `writePage` puts those bytes with the title, screen size and
 * keypad into the page's content before writing it whole to the path.
 */
#include "play/web/webexport.h"

#include "graphics/wholefile.h"
#include "level/model/levelfile.h"
#include "play/data/gameload.h"
#include "play/data/levelload.h"
#include "play/web/webpage.h"
#include "runtime/pack.h"

#include <QFileInfo>

namespace play {

namespace {

void writePage(const std::vector<std::uint8_t> &packed, const QString &title, QSize screen, const QString &path)
{
    WebPageContent content;
    content.title = title;
    content.screen = screen;
    content.keypad = webKeypad();
    content.packedGame = QByteArray(reinterpret_cast<const char *>(packed.data()), qsizetype(packed.size()));
    gfx::writeWholeFile(path, webPage(content));
}

} // namespace

void exportLevelPage(const QList<level::Placement> &placements, const QString &title, QSize screen,
                     const QString &path, const level::Events &events)
{
    writePage(runtime::packLevel(readLevelData(placements, events)), title, screen, path);
}

void exportGamePage(const QStringList &levelPaths, const QString &title, QSize screen, const QString &path)
{
    writePage(runtime::packGame(readGameData(levelPaths)), title, screen, path);
}

// Opens the level file for its placements and events and titles the page with the file's name: for
// `levels/forest.map.lvl` the title is `forest.map`.
void exportLevelFile(const QString &levelPath, QSize screen, const QString &path)
{
    const level::OpenedLevel opened = level::openLevel(levelPath);
    exportLevelPage(opened.placements, QFileInfo(levelPath).completeBaseName(), screen, path, opened.events);
}

} // namespace play
