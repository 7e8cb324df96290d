#pragma once

#include "level/model/events.h"
#include "level/model/levelstate.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// Writing a level, or a game of stages, as a web page that plays it.
namespace play {

// Writes the page that plays `placements` with their `events` on a screen of `screen` pixels,
// titled `title`, to `path` in one step. Every file the level needs is read first: one that cannot be read throws
// gfx::Error naming it, and so does a target that cannot be written; either way nothing is
// written and a file already at `path` stays as it was.
void exportLevelPage(const QList<level::Placement> &placements, const QString &title, QSize screen,
                     const QString &path, const level::Events &events = {});

// Writes the page that plays the game whose stages are the level files at `levelPaths`, in order,
// each picture carried once however many stages show it; otherwise as exportLevelPage.
void exportGamePage(const QStringList &levelPaths, const QString &title, QSize screen, const QString &path);

// The same for the level file at `levelPath`, titled with the level's name (its file's name
// without the folder and the extension).
void exportLevelFile(const QString &levelPath, QSize screen, const QString &path);

} // namespace play
