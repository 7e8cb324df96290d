// "mapxml": the two ways of taking a map file's XML apart agree on every input.
#include "fuzz/readerchecks.h"
#include "fuzz/scratchfile.h"
#include "graphics/error.h"
#include "mapfiles/mapreader.h"

#include <QStringList>

namespace fuzz {

namespace {

// One line per property, giving its name, type, value and the line and column it was read from. An
// empty list gives an empty text, which still becomes a blank line when the caller joins it.
QString describe(const mapfiles::Properties &properties)
{
    QStringList lines;
    for (const mapfiles::Property &p : properties)
        lines.append(QStringLiteral("property %1 (%2) = %3 at %4:%5").arg(p.name, p.type, p.value).arg(p.line).arg(p.column));
    return lines.join(QLatin1Char('\n'));
}

QString describe(const mapfiles::Image &image)
{
    return QStringLiteral("image %1 %2 x %3").arg(image.source).arg(image.width).arg(image.height);
}

// Everything the model holds of a map, one fact a line.
QString describe(const mapfiles::Map &map)
{
    QStringList lines;
    // The header line comes first, then the tilesets, tile layers and object layers in the model's
    // order. Two readings therefore compare equal only if both readers keep the same order.
    lines.append(QStringLiteral("map %1 x %2 of %3 x %4, background %5")
                     .arg(map.width)
                     .arg(map.height)
                     .arg(map.tileWidth)
                     .arg(map.tileHeight)
                     .arg(map.backgroundColor));
    lines.append(describe(map.properties));
    for (const mapfiles::Tileset &t : map.tilesets) {
        lines.append(QStringLiteral("tileset %1 \"%2\" %3 x %4, %5 tiles, %6 columns")
                         .arg(t.firstGid)
                         .arg(t.name)
                         .arg(t.tileWidth)
                         .arg(t.tileHeight)
                         .arg(t.tileCount)
                         .arg(t.columns));
        lines.append(describe(t.image));
        lines.append(describe(t.properties));
        for (const mapfiles::Tile &tile : t.tiles) {
            lines.append(QStringLiteral("tile %1 type %2").arg(tile.id).arg(tile.type));
            lines.append(describe(tile.image));
            lines.append(describe(tile.properties));
            for (const mapfiles::Frame &frame : tile.animation)
                lines.append(QStringLiteral("frame %1 for %2 ms").arg(frame.tileId).arg(frame.duration));
        }
    }
    for (const mapfiles::TileLayer &layer : map.tileLayers) {
        QStringList gids;
        for (quint32 gid : layer.gids)
            gids.append(QString::number(gid));
        lines.append(QStringLiteral("tile layer %1 \"%2\" %3 x %4: %5")
                         .arg(layer.id)
                         .arg(layer.name)
                         .arg(layer.width)
                         .arg(layer.height)
                         .arg(gids.join(QLatin1Char(','))));
    }
    for (const mapfiles::ObjectGroup &group : map.objectGroups) {
        lines.append(QStringLiteral("object layer %1 \"%2\"").arg(group.id).arg(group.name));
        for (const mapfiles::MapObject &o : group.objects) {
            // Coordinates and sizes are printed with 17 significant digits, enough to tell apart
            // two doubles that differ only in their last bit, so a rounding difference between the
            // readers shows up as a differing line.
            lines.append(QStringLiteral("object %1 gid %2 type %3 at %4, %5 size %6 x %7, line %8, column %9")
                             .arg(o.id)
                             .arg(o.gid)
                             .arg(o.type)
                             .arg(o.x, 0, 'g', 17)
                             .arg(o.y, 0, 'g', 17)
                             .arg(o.width, 0, 'g', 17)
                             .arg(o.height, 0, 'g', 17)
                             .arg(o.line)
                             .arg(o.column));
            lines.append(describe(o.properties));
        }
    }
    // This line is always present, even when nothing was left out, so a reading that drops items
    // the other keeps still differs here.
    lines.append(QStringLiteral("left out: ") + map.leftOut.join(QStringLiteral("; ")));
    return lines.join(QLatin1Char('\n'));
}

// A refusal is turned into text as well, so two readers refusing with the same message match,
// while one refusing and one reading do not. Only gfx::Error is caught; any other exception leaves
// the check.
QString reading(const QString &path, mapfiles::XmlReading way)
{
    try {
        return describe(mapfiles::readMap(path, way));
    } catch (const gfx::Error &refusal) {
        return QStringLiteral("refused: ") + refusal.message();
    }
}

} // namespace

QString checkMapXml(const QByteArray &input)
{
    // Both readings open the same file, written once, so they see identical bytes.
    const QString path = ScratchFile::write(QStringLiteral("tmx"), input);
    const QString full = reading(path, mapfiles::XmlReading::Full);
    const QString plainFirst = reading(path, mapfiles::XmlReading::PlainFirst);
    if (full == plainFirst)
        return QString();
    const QStringList a = full.split(QLatin1Char('\n'));
    const QStringList b = plainFirst.split(QLatin1Char('\n'));
    // This loop finds the first line that differs. If one text is a prefix of the other, the loop
    // stops at the shorter one's size, and value gives an empty string for that side. For example,
    // if a has three lines and b matches its first two, the loop stops at 2, giving "" against a's
    // third line.
    qsizetype line = 0;
    while (line < a.size() && line < b.size() && a[line] == b[line])
        ++line;
    return QStringLiteral("the plain XML reader reads the map otherwise than the full one: \"%1\" against \"%2\"")
        .arg(b.value(line), a.value(line));
}

} // namespace fuzz
