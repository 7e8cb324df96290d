#pragma once

#include "level/model/levelstate.h"

#include <QImage>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// Levels for a game of stages: each a background of its own colour, so a stage's thumbnail
// shows which level it is.
namespace gamefixture {

// The colour of the level made with `shade`.
QRgb levelColour(int shade);

// Writes the background picture objects/<name>.bmp of that colour (300 x 200) and a level file
// at `levelPath` showing it at (10, 5), with `comment` as its comment; returns `levelPath`.
QString makeLevel(const QString &workspace, const QString &levelPath, int shade, const QString &comment = {});

// The JSON object of the world file at `path`.
QJsonObject worldJson(const QString &path);

} // namespace gamefixture
