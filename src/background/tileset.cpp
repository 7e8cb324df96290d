#include "background/tileset.h"

#include "background/fragments.h"
#include "graphics/pngdecode.h"
#include "graphics/pictures.h"

namespace bg {

QImage loadTileset(State &s, const QString &bitmapPath)
{
    s.tileset = gfx::decodePng(s.tilesetFileName);
    gfx::saveScratchBmp(s.tileset, bitmapPath);
    return gfx::loadPicture(bitmapPath);
}

} // namespace bg
