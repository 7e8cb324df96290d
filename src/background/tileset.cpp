#include "background/tileset.h"

#include "background/fragments.h"
#include "graphics/pngdecode.h"
#include "graphics/bmpwrite.h"
#include "graphics/pictures.h"

namespace bg {

QImage decodeTileset(const QString &path)
{
    QImage tileset = gfx::decodePng(path);
    // The bitmap declares the resolution of its BMP copy, so that the picture read back from the
    // copy can share the bitmap's pixels when the file holds them unchanged.
    tileset.setDotsPerMeterX(gfx::bmp::writtenPixelsPerMetre);
    tileset.setDotsPerMeterY(gfx::bmp::writtenPixelsPerMetre);
    return tileset;
}

QImage showTileset(const QImage &tileset, const QString &bitmapPath)
{
    gfx::saveScratchBmp(tileset, bitmapPath);
    return gfx::reloadPicture(bitmapPath, tileset);
}

QImage loadTileset(State &s, const QString &bitmapPath)
{
    s.tileset = decodeTileset(s.tilesetFileName);
    return showTileset(s.tileset, bitmapPath);
}

} // namespace bg
