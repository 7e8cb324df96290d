// The level canvas's full redraw, which runs at every pointer movement over the canvas, beside
// its floor measured in the same run: reading the same files' bytes and copying their visible
// pixels onto a black canvas of the same size. Three scenes: many small objects, a few large
// backgrounds, and many large backgrounds each covering most of the one below.
#include "level/model/levelrender.h"
#include "level/model/levelstate.h"
#include "graphics/pictures.h"

#include "benchpictures.h"
#include "floorreport.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using benchpictures::pattern;

const QSize canvasSize(921, 649);

// Picture files in a temporary folder and the placements that show them.
struct Scene {
    QTemporaryDir dir;
    QList<level::Placement> placements;
    QList<QImage> pictures; // the same pictures decoded, for the floor's pixel copy
};

Scene *makeScene(int count, QSize size, const std::function<QPoint(int)> &positionOf)
{
    auto *scene = new Scene;
    for (int i = 0; i < count; ++i) {
        const QImage picture = pattern(size.width(), size.height(), i);
        const QString path = scene->dir.path() + QStringLiteral("/object%1.bmp").arg(i);
        gfx::saveBmp(picture, path);
        level::Placement p;
        p.picturePath = path;
        p.x = positionOf(i).x();
        p.y = positionOf(i).y();
        scene->placements.append(p);
        scene->pictures.append(picture);
    }
    return scene;
}

// 100 objects of 64 x 64 in a grid, all on the canvas.
Scene &objects()
{
    static Scene *scene = makeScene(100, QSize(64, 64), [](int i) { return QPoint(i % 10 * 90 + 5, i / 10 * 64 + 2); });
    return *scene;
}

// 20 backgrounds of 1088 x 288, wider than the canvas, stacked so some are cut at the top or
// bottom.
Scene &backgrounds()
{
    static Scene *scene = makeScene(20, QSize(1088, 288), [](int i) { return QPoint(-40 * (i % 5), 32 * i - 96); });
    return *scene;
}

// 100 backgrounds of 1088 x 288 stacked 6 pixels apart, as far as the editor lets a level
// grow: each covers most of the one below it.
Scene &stackedBackgrounds()
{
    static Scene *scene = makeScene(100, QSize(1088, 288), [](int i) { return QPoint(-40 * (i % 5), 6 * i - 96); });
    return *scene;
}

void floorRedraw(QImage &surface, const Scene &scene, std::vector<char> &bytes)
{
    surface.fill(Qt::black);
    const QRect canvas = surface.rect();
    for (int i = 0; i < scene.placements.size(); ++i) {
        const level::Placement &p = scene.placements[i];
        QFile file(p.picturePath);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            std::abort();
        bytes.resize(size_t(file.size()));
        if (file.read(bytes.data(), file.size()) != file.size())
            std::abort();
        benchmark::DoNotOptimize(bytes.data());

        const QImage &picture = scene.pictures[i];
        const QRect visible = canvas.intersected(QRect(QPoint(p.x, p.y), picture.size()));
        for (int y = visible.top(); y <= visible.bottom(); ++y)
            std::memcpy(reinterpret_cast<QRgb *>(surface.scanLine(y)) + visible.left(),
                        reinterpret_cast<const QRgb *>(picture.constScanLine(y - p.y)) + (visible.left() - p.x),
                        size_t(visible.width()) * sizeof(QRgb));
    }
}

void benchRedraw(benchmark::State &state, Scene &(*sceneOf)())
{
    Scene &scene = sceneOf();
    QList<level::Placement> placements = scene.placements;
    QImage surface(canvasSize, QImage::Format_RGB32);
    for (auto _ : state) {
        level::redrawLevel(surface, placements);
        benchmark::DoNotOptimize(surface.constBits());
    }
}

void benchFloor(benchmark::State &state, Scene &(*sceneOf)())
{
    Scene &scene = sceneOf();
    QImage surface(canvasSize, QImage::Format_RGB32);
    std::vector<char> bytes;
    for (auto _ : state) {
        floorRedraw(surface, scene, bytes);
        benchmark::DoNotOptimize(surface.constBits());
    }
}

} // namespace

int main(int argc, char **argv)
{
    struct Measured {
        const char *name;
        Scene &(*scene)();
    };
    const Measured scenes[] = {{"100 objects 64x64", &objects},
                               {"20 backgrounds 1088x288", &backgrounds},
                               {"100 backgrounds 1088x288 6 px apart", &stackedBackgrounds}};
    for (const Measured &m : scenes) {
        benchfloor::repeated(benchmark::RegisterBenchmark((std::string("redraw/") + m.name).c_str(), benchRedraw, m.scene))
            ->Unit(benchmark::kMicrosecond);
        benchfloor::repeated(benchmark::RegisterBenchmark((std::string("floor/") + m.name).c_str(), benchFloor, m.scene))
            ->Unit(benchmark::kMicrosecond);
    }

    benchmark::Initialize(&argc, argv);
    benchfloor::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    for (const Measured &m : scenes)
        reporter.printRatio(std::string("level redraw, ") + m.name, std::string("redraw/") + m.name,
                            std::string("floor/") + m.name, "us");
    // A redraw's cost should not grow with the area the objects cover: the stacked backgrounds
    // against the small objects, both redraws of 100 files.
    const double objects = reporter.minimum("redraw/100 objects 64x64");
    const double stacked = reporter.minimum("redraw/100 backgrounds 1088x288 6 px apart");
    if (objects > 0 && stacked > 0)
        std::printf("%-44s min %9.2f us  against 100 objects %9.2f us  ratio %.2f\n", "level redraw, covered area",
                    stacked, objects, stacked / objects);
    return 0;
}
