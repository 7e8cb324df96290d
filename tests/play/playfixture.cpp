/*
 * Builds the objects the play tests place: solid-colour frames and strips of them, background and
 * active object files with their bitmaps written into a workspace's objects folder, and .tsx
 * tilesets of animated tiles, all named after the object. Entries collects the sequence table that
 * active() hands to ws::activeObjectBytes, and writeTileset names its animated tiles by sequence
 * type. An object file that cannot be written stops the run with qFatal.
 */
#include "playfixture.h"

#include "graphics/pictures.h"
#include "mapfiles/mapwriter.h"
#include "support/testsupport.h"
#include "workspace/objectfiles.h"

namespace playfixture {

qint64 stepTime(qint64 n)
{
    // Adding 59 before dividing by 60 rounds up: step 1 is 16666667 ns, step 60 exactly
    // 1000000000. n times 10^9 overflows a qint64 beyond about 9.2 billion steps.
    return (n * 1'000'000'000 + 59) / 60;
}

QRgb frameColour(int n)
{
    // % binds before +, so the channels stay in 20..219, 51..250 and 60..249; frame 1 is (43, 233,
    // 101), frame 2 (66, 216, 142). Red never falls below 20, so no frame is black like the corner
    // mark.
    return qRgb(20 + 23 * n % 200, 250 - 17 * n % 200, 60 + 41 * n % 190);
}

QImage frame(int n, QSize frameSize)
{
    QImage picture(frameSize, QImage::Format_RGB32);
    picture.fill(frameColour(n));
    picture.setPixel(0, 0, qRgb(0, 0, 0));
    return picture;
}

QImage strip(int count, QSize frameSize)
{
    // Frame n, counted from 1, goes at x = (n - 1) times the frame width, copied pixel by pixel;
    // strip(4, {5, 5}) is 20 by 5.
    QImage picture(frameSize.width() * count, frameSize.height(), QImage::Format_RGB32);
    for (int n = 1; n <= count; ++n) {
        const QImage one = frame(n, frameSize);
        for (int y = 0; y < frameSize.height(); ++y)
            for (int x = 0; x < frameSize.width(); ++x)
                picture.setPixel((n - 1) * frameSize.width() + x, y, one.pixel(x, y));
    }
    return picture;
}

Entries::Entries()
{
    // Every entry starts as "0", so set() only has to fill the slots a test uses.
    for (int i = 0; i < ws::sequenceEntryCount; ++i)
        m_entries << QStringLiteral("0");
}

Entries &Entries::set(int slot, runtime::Direction direction, runtime::AnimationKind kind, const QString &entry)
{
    m_entries[ws::sequenceLine(slot, direction, kind) - 4] = entry;
    return *this;
}

level::Placement background(const QString &objects, const QString &name, const QImage &picture, QPoint at)
{
    level::Placement p;
    p.objectFile = objects + QLatin1Char('/') + name + QStringLiteral(".bvt");
    p.picturePath = objects + QLatin1Char('/') + name + QStringLiteral(".bmp");
    p.kind = ws::kindFon;
    p.x = at.x();
    p.y = at.y();
    if (!testsupport::writeFile(p.objectFile, ws::backgroundObjectBytes()))
        qFatal("cannot write %s", qPrintable(p.objectFile));
    gfx::saveBmp(picture, p.picturePath);
    return p;
}

level::Placement active(const QString &objects, const QString &name, int frameCount, const Entries &entries,
                        const QImage &strip, QPoint at, const QImage &picture)
{
    level::Placement p;
    p.objectFile = objects + QLatin1Char('/') + name + QStringLiteral(".bvt");
    p.picturePath = objects + QLatin1Char('/') + name + QStringLiteral(".bmp");
    p.kind = ws::kindActive;
    p.x = at.x();
    p.y = at.y();
    if (!testsupport::writeFile(p.objectFile, ws::activeObjectBytes(frameCount, 1, entries.list())))
        qFatal("cannot write %s", qPrintable(p.objectFile));
    gfx::saveBmp(strip, objects + QLatin1Char('/') + name + QStringLiteral("1.bmp"));
    // The width of one frame: a 20-pixel strip of 4 frames gives 5. A frame count of 0 takes the
    // whole strip and avoids dividing by zero.
    const int width = frameCount > 0 ? strip.width() / frameCount : strip.width();
    gfx::saveBmp(picture.isNull() ? strip.copy(0, 0, width, strip.height()) : picture, p.picturePath);
    return p;
}

void writeTileset(const QString &objects, const QString &name, int frameCount, QSize frameSize,
                  const QList<TilesetSequence> &sequences)
{
    mapfiles::Tileset tileset;
    tileset.name = name;
    tileset.tileWidth = frameSize.width();
    tileset.tileHeight = frameSize.height();
    // One row of frameCount + 16 tiles. Ids below frameCount get no tile entry, so with 2 frames
    // the first sequence is tile 2 and the next tile 3. Each animation frame points at tile 0 and
    // carries only its duration.
    tileset.columns = frameCount + 16;
    tileset.tileCount = tileset.columns;
    tileset.image = {objects + QLatin1Char('/') + name + QStringLiteral("-frames.png"),
                     tileset.columns * frameSize.width(), frameSize.height(), QString()};
    int id = frameCount;
    for (const TilesetSequence &sequence : sequences) {
        mapfiles::Tile tile;
        tile.id = id++;
        tile.type = sequence.type;
        for (int duration : sequence.durations)
            tile.animation << mapfiles::Frame{0, duration};
        tileset.tiles << tile;
    }
    mapfiles::writeTileset(tileset, objects + QLatin1Char('/') + name + QStringLiteral(".tsx"));
}

level::Movement arrows(int speed)
{
    level::Movement movement;
    movement.type = level::Movement::Type::EightDirections;
    movement.speed = speed;
    // Right, up, left, down: the arrows.
    movement.keys = {QStringLiteral("vp"), QStringLiteral("vv"), QStringLiteral("vl"), QStringLiteral("vn")};
    return movement;
}

} // namespace playfixture
