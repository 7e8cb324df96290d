#pragma once

#include <QImage>
#include <QString>

namespace bg {

class State;

// Tileset loading after the file choice: decodes the PNG named by the state's tileset file name
// into the tileset picture, writes that picture as the scratch BMP `bitmapPath` (see
// gfx::saveScratchBmp) and reads the BMP back for display. Throws gfx::Error at the first
// failing step; the tileset picture is set only once the decode has succeeded.
QImage loadTileset(State &s, const QString &bitmapPath);

} // namespace bg
