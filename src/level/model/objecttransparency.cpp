/*
 * Finds an active object's transparent colour by reading the tileset beside its object file; a
 * missing tileset or one that fails to read gives no colour instead of an error.
 */
#include "level/model/objecttransparency.h"

#include "graphics/error.h"
#include "mapfiles/mapreader.h"
#include "workspace/objectfiles.h"
#include "workspace/paths.h"

#include <QFileInfo>

namespace level {

std::optional<QRgb> objectTransparency(const QString &kind, const QString &objectFile)
{
    if (kind != ws::kindActive || objectFile.isEmpty())
        return std::nullopt;
    const QString tileset = ws::siblingPath(objectFile, ws::Sibling::Tileset);
    if (!QFileInfo(tileset).isFile())
        return std::nullopt;
    try {
        return mapfiles::transColour(mapfiles::readTileset(tileset).image.trans);
    } catch (const gfx::Error &) {
        return std::nullopt;
    }
}

} // namespace level
