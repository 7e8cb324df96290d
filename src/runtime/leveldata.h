#pragma once

#include "runtime/direction.h"
#include "runtime/events.h"
#include "runtime/geometry.h"
#include "runtime/image.h"
#include "runtime/keys.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// A level as the game core takes it: plain data that the editor reads from the level's files, or
// that a web page unpacks. Nothing here refers to a file.
namespace runtime {

// How long a frame shows when nothing says, in milliseconds.
constexpr int defaultFrameDuration = 100;

// One sequence of an active object: frame numbers of its strip (from 1) in playing order, and how
// long each shows in milliseconds (a duration below 1 shows the default).
struct SequenceData {
    std::vector<int> frames;
    std::vector<int> durations;
    bool operator==(const SequenceData &) const = default;
};

// An active object's animations: the strip its frames are cut from, side by side, and a sequence
// for each direction and animation kind.
struct SheetData {
    int strip = -1; // index into LevelData::pictures
    int frameCount = 0;
    std::array<std::array<SequenceData, kindCount>, directionCount> sequences; // [direction][kind]

    SequenceData &sequence(Direction d, AnimationKind k) { return sequences[std::size_t(d)][std::size_t(k)]; }
    const SequenceData &sequence(Direction d, AnimationKind k) const
    {
        return sequences[std::size_t(d)][std::size_t(k)];
    }
    bool operator==(const SheetData &) const = default;
};

// How a steered object moves: `speed` from 0 to 100 (twice that many pixels a second), and the
// key of each direction, none where no key steers it.
struct Steering {
    static constexpr int maxSpeed = 100;
    int speed = 0;
    std::array<std::optional<Key>, directionCount> keys{}; // by Direction

    std::optional<Key> key(Direction d) const { return keys[std::size_t(d)]; }
    bool operator==(const Steering &) const = default;
};

// How an object moves along a path: from its start through `points` (offsets from its start, in
// order) at `speed` from 0 to 100 (twice that many pixels a second), then back the same way, or on
// from the last point to the start and round again.
struct PathData {
    enum class Mode : std::uint8_t { BackAndForth, Loop };
    static constexpr int maxSpeed = 100;
    int speed = 0;
    Mode mode = Mode::BackAndForth;
    std::vector<Point> points{};
    bool operator==(const PathData &) const = default;
};

struct ObjectData {
    int picture = -1; // index into LevelData::pictures: what the object shows without a sheet
    int sheet = -1;   // index into LevelData::sheets, -1 for an object that only shows its picture
    std::optional<Steering> steering{};
    std::optional<PathData> path{}; // an object has steering or a path, not both
    Point start{}; // its top-left corner on the level
    // The colour its pictures do not draw, none for an object drawn opaque.
    std::optional<Pixel> transparent{};
    // The index of its object file among LevelData::kinds, -1 for an object without one.
    int kind = -1;
    bool operator==(const ObjectData &) const = default;
};

struct LevelData {
    Size size; // objects that move stay inside it, and so does the camera
    std::vector<Image> pictures;
    std::vector<SheetData> sheets;
    std::vector<ObjectData> objects; // in drawing order, the first drawn first
    // For each of the level's object files, the object that a create action copies: the first
    // placed object of that file (its picture, sheet, transparent colour and path; never steering).
    std::vector<ObjectData> kinds;
    std::vector<EventRow> events; // run top to bottom every step
    bool operator==(const LevelData &) const = default;
};

// A game of stages played one after another. Its pictures are held once, however many stages
// show them: each stage's `pictures` is empty and its picture indices name the game's.
struct GameData {
    std::vector<Image> pictures;
    std::vector<LevelData> stages; // in playing order, the first played first
    bool operator==(const GameData &) const = default;
};

// The game of `stages` played in order, each picture held once: pictures with the same size and
// pixels become one, and the stages' objects, object files and sheets name it.
GameData gameOf(std::vector<LevelData> stages);

// The stage at `index` of `game` with its own pictures again, as a level alone holds them.
LevelData levelOf(const GameData &game, std::size_t index);

} // namespace runtime
