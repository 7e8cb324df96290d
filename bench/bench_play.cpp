// Playing a level, beside floors measured in the same run:
// - one step of the game plus drawing a 240 x 320 frame, against plain copies of the same
//   visible rectangles onto a black frame of that size;
// - starting play (reading every picture, object file, strip and tileset into the game core's
//   data, making the world from it, then drawing the first frame), against one full redraw of the
//   level canvas, which opens every picture itself.
// Two levels of 100 objects of 64 x 64 in a grid, a tenth of them animated active objects with
// their object files, strips and tilesets, one of those steered by the arrows: one with a
// picture for every object, one laid out from a palette of 20 objects.
#include "level/model/levelrender.h"
#include "level/model/levelstate.h"
#include "play/data/levelload.h"
#include "runtime/camera.h"
#include "runtime/game.h"

#include "floorreport.h"
#include "playlevel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr runtime::Size screenSize{240, 320};
using playlevel::Level;
using playlevel::makeLevel;

Level &distinctLevel()
{
    static Level *level = makeLevel(100);
    return *level;
}

Level &paletteLevel()
{
    static Level *level = makeLevel(level::paletteCapacity);
    return *level;
}

// One step with the walker going right and left in turn, then the frame.
void benchStepAndFrame(benchmark::State &state, Level &(*levelOf)())
{
    runtime::Game game(runtime::World(play::readLevelData(levelOf().placements)));
    game.setScreen(screenSize);
    runtime::Image frame(screenSize.width, screenSize.height);
    int steps = 0;
    for (auto _ : state) {
        if (steps++ % 240 == 0) {
            const bool goRight = steps / 240 % 2 == 0;
            game.release(goRight ? runtime::Key::Left : runtime::Key::Right, runtime::KeySource::Keyboard);
            game.press(goRight ? runtime::Key::Right : runtime::Key::Left, runtime::KeySource::Keyboard);
        }
        game.stepOnce();
        game.draw(frame);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}

// The floor: the rectangles the first frame shows, copied row by row onto a black frame.
void benchCopies(benchmark::State &state, Level &(*levelOf)())
{
    const runtime::World world(play::readLevelData(levelOf().placements));
    const runtime::Point camera = runtime::cameraFor(world, screenSize);
    const QRect screen(camera.x, camera.y, screenSize.width, screenSize.height);
    struct Copy {
        const runtime::Image *picture;
        QRect from; // in the picture
        QPoint to;  // in the frame
    };
    std::vector<Copy> copies;
    for (const runtime::Actor &actor : world.actors()) {
        const runtime::ImagePart part = actor.image();
        const QPoint at(actor.drawnAt().x, actor.drawnAt().y);
        const QRect visible = screen.intersected(QRect(at, QSize(part.rect.width, part.rect.height)));
        if (part.image && !visible.isEmpty())
            copies.push_back({part.image, visible.translated(QPoint(part.rect.left, part.rect.top) - at),
                              visible.topLeft() - screen.topLeft()});
    }
    runtime::Image frame(screenSize.width, screenSize.height);
    for (auto _ : state) {
        std::fill(frame.pixels.begin(), frame.pixels.end(), runtime::black);
        for (const Copy &c : copies)
            for (int y = 0; y < c.from.height(); ++y)
                std::memcpy(frame.row(c.to.y() + y) + c.to.x(), c.picture->row(c.from.y() + y) + c.from.x(),
                            size_t(c.from.width()) * sizeof(runtime::Pixel));
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}

// Play start: the level's files read into the core's data, the world made from it, the first frame.
void benchStart(benchmark::State &state, Level &(*levelOf)())
{
    const QList<level::Placement> &placements = levelOf().placements;
    runtime::Image frame(screenSize.width, screenSize.height);
    for (auto _ : state) {
        runtime::Game game(runtime::World(play::readLevelData(placements)));
        game.setScreen(screenSize);
        game.draw(frame);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}

void benchRedraw(benchmark::State &state, Level &(*levelOf)())
{
    QList<level::Placement> placements = levelOf().placements;
    QImage canvas(level::canvasWidth, level::canvasHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        level::redrawLevel(canvas, placements);
        benchmark::DoNotOptimize(canvas.constBits());
    }
}

} // namespace

int main(int argc, char **argv)
{
    struct Measured {
        const char *name;
        Level &(*level)();
    };
    const Measured levels[] = {{"100 objects, 100 pictures", &distinctLevel},
                               {"100 objects from a palette of 20", &paletteLevel}};
    for (const Measured &m : levels)
        m.level();
    benchfloor::settleWrittenFiles();
    for (const Measured &m : levels) {
        const std::string name = m.name;
        benchfloor::repeated(benchmark::RegisterBenchmark(("step+frame/" + name).c_str(), benchStepAndFrame, m.level))
            ->Unit(benchmark::kMicrosecond);
        benchfloor::repeated(benchmark::RegisterBenchmark(("copies/" + name).c_str(), benchCopies, m.level))
            ->Unit(benchmark::kMicrosecond);
        benchfloor::repeated(benchmark::RegisterBenchmark(("start/" + name).c_str(), benchStart, m.level))
            ->Unit(benchmark::kMicrosecond);
        benchfloor::repeated(benchmark::RegisterBenchmark(("redraw/" + name).c_str(), benchRedraw, m.level))
            ->Unit(benchmark::kMicrosecond);
    }

    benchmark::Initialize(&argc, argv);
    benchfloor::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    for (const Measured &m : levels) {
        const std::string name = m.name;
        reporter.printRatio("play step + 240x320 frame, " + name, "step+frame/" + name, "copies/" + name, "us");
        reporter.printRatio("play start, " + name, "start/" + name, "redraw/" + name, "us");
    }
    return 0;
}
