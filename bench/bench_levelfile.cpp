// Opening a level file as the level editor does (reading and checking the map, opening every
// object's picture, then the first redraw from those pictures) beside one full redraw of the
// same level, which opens every picture itself, and the map file's reading alone. Opening costs
// a redraw plus the reading, so the ratio shows what the file format adds. Two levels of 100
// objects: one laid out in the editor (its palette holds 20 objects, so 20 pictures), and the
// largest file such a level makes, with a picture for every object.
//
// Beside the times, the memory of opening a level of 100 objects that all show one 4096 x 4096
// PNG (which only the general reader decodes): its peak against one decoded copy of the picture.
#include "graphics/error.h"
#include "graphics/pictures.h"
#include "level/model/bmpblit.h"
#include "level/model/levelfile.h"
#include "level/model/levelrender.h"
#include "level/model/levelstate.h"
#include "mapfiles/mapreader.h"

#include "benchpictures.h"
#include "floorreport.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using benchpictures::pattern;

// A level of 100 objects of 64 x 64 in a grid, all on the canvas, each with its object file and
// one of three kinds, saved in a temporary folder beside its pictures.
struct Level {
    QTemporaryDir dir;
    QList<level::Placement> placements;
    QString path;
};

Level *saveLevel(int distinctPictures)
{
    auto *l = new Level;
    const QString kinds[] = {QStringLiteral("fon"), QStringLiteral("active"), QStringLiteral("bonus")};
    for (int i = 0; i < 100; ++i) {
        const int picture = i % distinctPictures;
        level::Placement p;
        p.picturePath = l->dir.path() + QStringLiteral("/object%1.bmp").arg(picture);
        p.objectFile = l->dir.path() + QStringLiteral("/object%1.bvt").arg(picture);
        p.kind = kinds[picture % 3];
        p.x = i % 10 * 90 + 5;
        p.y = i / 10 * 64 + 2;
        if (i < distinctPictures)
            gfx::saveBmp(pattern(64, 64, i), p.picturePath);
        l->placements.append(p);
    }
    l->path = l->dir.path() + QStringLiteral("/level.tmx");
    level::saveLevel(l->path, l->placements);
    return l;
}

// A level laid out in the editor: its palette holds 20 objects, so 20 distinct pictures.
Level &paletteLevel()
{
    static Level *saved = saveLevel(level::paletteCapacity);
    return *saved;
}

// The largest file a 100-object level makes: every object a picture of its own.
Level &distinctLevel()
{
    static Level *saved = saveLevel(100);
    return *saved;
}

QImage canvas()
{
    return QImage(level::canvasWidth, level::canvasHeight, QImage::Format_RGB32);
}

void benchOpen(benchmark::State &state, Level &(*levelOf)())
{
    const Level &saved = levelOf();
    QImage surface = canvas();
    // A level that is refused, or opens with fewer objects, would be measured as fast.
    try {
        if (level::openLevel(saved.path).placements.size() != saved.placements.size()) {
            state.SkipWithError("the saved level opens with other objects");
            return;
        }
    } catch (const gfx::Error &error) {
        state.SkipWithError(qPrintable(error.message()));
        return;
    }
    for (auto _ : state) {
        level::OpenedLevel opened = level::openLevel(saved.path);
        level::redrawLevel(surface, opened.placements, opened.pictures);
        benchmark::DoNotOptimize(surface.constBits());
    }
}

// The map file alone, read and checked: the part of opening that a redraw does not do.
void benchRead(benchmark::State &state, Level &(*levelOf)())
{
    const Level &saved = levelOf();
    for (auto _ : state) {
        const mapfiles::Map map = mapfiles::readMap(saved.path);
        benchmark::DoNotOptimize(map.objectGroups.constData());
    }
}

void benchRedraw(benchmark::State &state, Level &(*levelOf)())
{
    QList<level::Placement> placements = levelOf().placements;
    QImage surface = canvas();
    for (auto _ : state) {
        level::redrawLevel(surface, placements);
        benchmark::DoNotOptimize(surface.constBits());
    }
}

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM"), or -1.
qint64 statusBytes(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// The peak resident memory that opening the large-picture level and its first redraw add, in
// decoded copies of the picture; 0 when it cannot be measured.
double largePictureOpenPeak()
{
    constexpr int side = 4096;
    QTemporaryDir dir;
    QList<level::Placement> placements;
    for (int i = 0; i < 100; ++i) {
        level::Placement p;
        p.picturePath = dir.path() + QStringLiteral("/large.png");
        p.x = 9 * i - 300;
        p.y = 6 * i - 200;
        placements.append(p);
    }
    const QString path = dir.path() + QStringLiteral("/large.tmx");
    QImage surface = canvas();
    surface.fill(Qt::black);
    try {
        if (!pattern(side, side, 7).save(placements[0].picturePath, "PNG"))
            return 0;
        level::saveLevel(path, placements);
        // Writing 5 resets the peak to what the process holds now.
        QFile peak(QStringLiteral("/proc/self/clear_refs"));
        if (!peak.open(QIODevice::WriteOnly) || peak.write("5") != 1)
            return 0;
        peak.close();
        const qint64 before = statusBytes("VmRSS");
        {
            level::OpenedLevel opened = level::openLevel(path);
            level::redrawLevel(surface, opened.placements, opened.pictures);
        }
        const qint64 after = statusBytes("VmHWM");
        if (before < 0 || after < 0)
            return 0;
        return double(after - before) / (qint64(side) * side * 4);
    } catch (const gfx::Error &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 0;
    }
}

} // namespace

int main(int argc, char **argv)
{
    struct Measured {
        const char *name;
        Level &(*level)();
    };
    const Measured levels[] = {{"100 objects of 20 pictures", &paletteLevel}, {"100 objects of 100 pictures", &distinctLevel}};
    for (const Measured &m : levels)
        m.level();
    benchfloor::settleWrittenFiles();
    for (const Measured &m : levels)
        for (const auto &[step, bench] : {std::pair{"open/", &benchOpen}, std::pair{"redraw/", &benchRedraw},
                                          std::pair{"read/", &benchRead}})
            benchfloor::repeated(benchmark::RegisterBenchmark((std::string(step) + m.name).c_str(), bench, m.level))
                ->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    benchfloor::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    for (const Measured &m : levels) {
        const std::string name = m.name;
        reporter.printRatio("level open against one redraw (target <= 2.0), " + name, "open/" + name, "redraw/" + name, "us");
        reporter.printRatio("level file read alone against one redraw, " + name, "read/" + name, "redraw/" + name, "us");
    }
    if (const double peak = largePictureOpenPeak(); peak > 0)
        std::printf("level open of 100 objects of one 4096 x 4096 PNG: peak memory %.2f decoded copies "
                    "(target <= 2)\n",
                    peak);
    else
        std::printf("level open of 100 objects of one 4096 x 4096 PNG: peak memory not measured here\n");
    return 0;
}
