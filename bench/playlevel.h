#pragma once

// The levels bench_play and the web bench play: 100 objects of 64 x 64 in a grid, a tenth of them
// animated active objects with their object files, strips and tilesets, one of those steered by
// the arrows, written into a temporary folder.
#include "graphics/pictures.h"
#include "level/model/levelstate.h"
#include "mapfiles/mapwriter.h"
#include "workspace/objectfiles.h"

#include "benchpictures.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace playlevel {

using benchpictures::pattern;

// Frames of each active object's strip.
constexpr int frameCount = 4;

struct Level {
    QTemporaryDir dir;
    QList<level::Placement> placements;
};

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
}

// An active object of four 64 x 64 frames whose every sequence plays them all, 100 ms each.
inline void writeActiveObject(const QString &dir, const QString &name, int seed)
{
    QStringList entries;
    for (int slot = 1; slot <= 6; ++slot)
        for (int i = 0; i < 16; ++i)
            entries << QString::number(slot <= frameCount ? slot : 0);
    writeFile(dir + QLatin1Char('/') + name + QStringLiteral(".bvt"), ws::activeObjectBytes(frameCount, 1, entries));
    const QImage strip = pattern(64 * frameCount, 64, seed);
    gfx::saveBmp(strip, dir + QLatin1Char('/') + name + QStringLiteral("1.bmp"));
    gfx::saveBmp(strip.copy(0, 0, 64, 64), dir + QLatin1Char('/') + name + QStringLiteral(".bmp"));

    mapfiles::Tileset tileset;
    tileset.name = name;
    tileset.tileWidth = 64;
    tileset.tileHeight = 64;
    tileset.columns = frameCount + 16;
    tileset.tileCount = tileset.columns;
    tileset.image.source = dir + QLatin1Char('/') + name + QStringLiteral("-frames.png");
    tileset.image.width = 64 * tileset.columns;
    tileset.image.height = 64;
    const char *const directions[] = {"right", "up", "left", "down"};
    const char *const kinds[] = {"rest", "movement", "attack", "destruction"};
    for (int d = 0; d < 4; ++d)
        for (int k = 0; k < 4; ++k) {
            mapfiles::Tile tile;
            tile.id = frameCount + 4 * d + k;
            tile.type = QLatin1String(directions[d]) + QLatin1Char('.') + QLatin1String(kinds[k]);
            for (int f = 0; f < frameCount; ++f)
                tile.animation << mapfiles::Frame{f, 100};
            tileset.tiles << tile;
        }
    mapfiles::writeTileset(tileset, dir + QLatin1Char('/') + name + QStringLiteral(".tsx"));
}

// 100 objects of 64 x 64 in a grid over the canvas, showing `distinct` objects in turn; objects
// 4, 14, ... 94 are active (animated) and object 44 is steered by the arrows at speed 50.
inline Level *makeLevel(int distinct)
{
    auto *l = new Level;
    const QString dir = l->dir.path();
    for (int i = 0; i < 100; ++i) {
        const int object = i % distinct;
        const bool active = i % 10 == 4;
        const QString name = (active ? QStringLiteral("actor") : QStringLiteral("ground")) + QString::number(object);
        level::Placement p;
        p.picturePath = dir + QLatin1Char('/') + name + QStringLiteral(".bmp");
        p.objectFile = dir + QLatin1Char('/') + name + QStringLiteral(".bvt");
        p.kind = active ? ws::kindActive : ws::kindFon;
        p.x = i % 10 * 90 + 5;
        p.y = i / 10 * 64 + 2;
        if (!QFile::exists(p.objectFile)) {
            if (active) {
                writeActiveObject(dir, name, i);
            } else {
                writeFile(p.objectFile, ws::backgroundObjectBytes());
                gfx::saveBmp(pattern(64, 64, i), p.picturePath);
            }
        }
        if (i == 44) {
            p.movement.type = level::Movement::Type::EightDirections;
            p.movement.speed = 50;
            // Right, up, left, down: the arrows.
            p.movement.keys = {QStringLiteral("vp"), QStringLiteral("vv"), QStringLiteral("vl"), QStringLiteral("vn")};
        }
        l->placements.append(p);
    }
    return l;
}

} // namespace playlevel
