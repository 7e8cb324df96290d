// Opening a level file as the level editor does (reading and checking the map, opening every
// object's picture, then the first redraw from those pictures) beside one full redraw of the
// same level, which opens every picture itself. Opening should cost little more than the redraw
// it ends with: the level is the 100 objects of 64 x 64 of the redraw benchmark, saved once.
#include "graphics/error.h"
#include "graphics/pictures.h"
#include "level/bmpblit.h"
#include "level/levelfile.h"
#include "level/levelrender.h"
#include "level/levelstate.h"

#include "floorreport.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

QImage pattern(int width, int height, int seed)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb((x * 7 + seed) & 0xff, (y * 5 + seed * 3) & 0xff, (x * y + seed) & 0xff);
    }
    return picture;
}

// 100 distinct pictures of 64 x 64 in a grid, all on the canvas, each with its object file and
// one of three kinds, and the level file that holds them, all in one temporary folder.
struct Level {
    QTemporaryDir dir;
    QList<level::Placement> placements;
    QString path;
};

Level &savedLevel()
{
    static Level *saved = [] {
        auto *l = new Level;
        const QString kinds[] = {QStringLiteral("fon"), QStringLiteral("active"), QStringLiteral("bonus")};
        for (int i = 0; i < 100; ++i) {
            level::Placement p;
            p.picturePath = l->dir.path() + QStringLiteral("/object%1.bmp").arg(i);
            p.objectFile = l->dir.path() + QStringLiteral("/object%1.bvt").arg(i);
            p.kind = kinds[i % 3];
            p.x = i % 10 * 90 + 5;
            p.y = i / 10 * 64 + 2;
            gfx::saveBmp(pattern(64, 64, i), p.picturePath);
            l->placements.append(p);
        }
        l->path = l->dir.path() + QStringLiteral("/level.tmx");
        level::saveLevel(l->path, l->placements);
        return l;
    }();
    return *saved;
}

QImage canvas()
{
    return QImage(level::canvasWidth, level::canvasHeight, QImage::Format_RGB32);
}

void benchOpen(benchmark::State &state)
{
    const Level &saved = savedLevel();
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

void benchRedraw(benchmark::State &state)
{
    QList<level::Placement> placements = savedLevel().placements;
    QImage surface = canvas();
    for (auto _ : state) {
        level::redrawLevel(surface, placements);
        benchmark::DoNotOptimize(surface.constBits());
    }
}

} // namespace

int main(int argc, char **argv)
{
    benchfloor::repeated(benchmark::RegisterBenchmark("open/100 objects 64x64", benchOpen))->Unit(benchmark::kMicrosecond);
    benchfloor::repeated(benchmark::RegisterBenchmark("redraw/100 objects 64x64", benchRedraw))->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    benchfloor::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    reporter.printRatio("level open against one redraw (target <= 1.5)", "open/100 objects 64x64",
                        "redraw/100 objects 64x64", "us");
    return 0;
}
