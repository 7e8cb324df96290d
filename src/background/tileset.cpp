#include "background/tileset.h"

#include "background/fragments.h"
#include "graphics/pngdecode.h"
#include "graphics/bmpwrite.h"
#include "graphics/pictures.h"

namespace bg {

QImage loadTileset(State &s, const QString &bitmapPath)
{
    s.tileset = gfx::decodePng(s.tilesetFileName);
    // The bitmap declares the resolution of its BMP copy, so that the picture read back from the
    // copy can share the bitmap's pixels when the file holds them unchanged.
    s.tileset.setDotsPerMeterX(gfx::bmp::writtenPixelsPerMetre);
    s.tileset.setDotsPerMeterY(gfx::bmp::writtenPixelsPerMetre);
    gfx::saveScratchBmp(s.tileset, bitmapPath);
    return gfx::reloadPicture(bitmapPath, s.tileset);
}

} // namespace bg
