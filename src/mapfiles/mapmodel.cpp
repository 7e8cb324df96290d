/*
 * Helpers for the map model: the transparent colour as six-digit text and back, property lookup by
 * name, and the resolution of a gid to its tileset and tile.
 */
#include "mapfiles/mapmodel.h"

namespace mapfiles {

QString transText(std::optional<QRgb> colour)
{
    // Alpha is masked off and the rest padded to six lower-case hexadecimal digits: 0xff00ff00
    // gives "00ff00".
    return colour ? QStringLiteral("%1").arg(*colour & 0xffffffu, 6, 16, QLatin1Char('0')) : QString();
}

std::optional<QRgb> transColour(const QString &trans)
{
    bool ok = false;
    const uint value = trans.toUInt(&ok, 16);
    // Only exactly six digits make a colour: "fff" gives none. The result is always opaque.
    if (trans.size() != 6 || !ok)
        return std::nullopt;
    return qRgb(qRed(value), qGreen(value), qBlue(value));
}

QString propertyValue(const Properties &properties, const QString &name)
{
    for (const Property &p : properties)
        if (p.name == name)
            return p.value;
    return QString();
}

const Tile *Tileset::tile(int id) const
{
    for (const Tile &t : tiles)
        if (t.id == id)
            return &t;
    return nullptr;
}

bool Map::TileRef::exists() const
{
    if (!tileset)
        return false;
    return tile || (!tileset->isImageCollection() && id < tileset->tileCount);
}

Map::TileRef Map::tileFor(quint32 gid) const
{
    // The tileset with the largest first gid not above `gid` holds it, as Tiled resolves gids.
    TileRef ref;
    for (const Tileset &ts : tilesets)
        if (ts.firstGid > 0 && quint32(ts.firstGid) <= gid && (!ref.tileset || ts.firstGid > ref.tileset->firstGid))
            ref.tileset = &ts;
    if (!ref.tileset)
        return ref;
    ref.id = qint64(gid) - ref.tileset->firstGid;
    // An id above INT_MAX cannot be a listed tile, so it is not looked up.
    if (ref.id <= INT_MAX)
        ref.tile = ref.tileset->tile(int(ref.id));
    return ref;
}

} // namespace mapfiles
