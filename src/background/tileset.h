#pragma once

#include <QImage>
#include <QString>

namespace bg {

class State;

// Decodes the PNG tileset at `path` into a tileset picture. Throws gfx::Error naming the file
// and the reason.
QImage decodeTileset(const QString &path);

// Writes `tileset` as the scratch BMP `bitmapPath` (see gfx::saveScratchBmp) and reads it back:
// the picture the editor shows and copies fragments from. Throws gfx::Error at the first
// failing step.
QImage showTileset(const QImage &tileset, const QString &bitmapPath);

// Tileset loading after the file choice: decodes the PNG named by the state's tileset file name
// into the tileset picture, then shows it as showTileset does. Throws gfx::Error at the first
// failing step; the tileset picture is set only once the decode has succeeded.
QImage loadTileset(State &s, const QString &bitmapPath);

} // namespace bg
