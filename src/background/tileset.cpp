#include "background/tileset.h"

#include "background/fragments.h"
#include "background/pngdecode.h"
#include "toolkit/pictures.h"

namespace bg {

QImage loadTileset(State &s, const QString &bitmapPath)
{
    s.tileset = decodePng(s.tilesetFileName);
    tk::saveBmp(s.tileset, bitmapPath);
    return tk::loadPicture(bitmapPath);
}

} // namespace bg
