#pragma once

#include "runtime/leveldata.h"

#include <QStringList>

// Everything a game of stages needs to play, read from the files once when play starts.
namespace play {

// The game whose stages are the level files at `levelPaths`, in order: each level opened and its
// objects' files read as readLevelData reads them, then each picture kept once however many stages
// show it. Every file is read before anything plays: the first level or picture that cannot be
// read, stage by stage, throws gfx::Error naming it; so does a list without levels.
runtime::GameData readGameData(const QStringList &levelPaths);

} // namespace play
