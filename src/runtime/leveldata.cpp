/*
 * Builds a game from stages by keeping each distinct picture once in a game-wide list and
 * renumbering every sheet, object and object file to that list; levelOf reverses this for one
 * stage by handing it the whole list. Pictures are grouped by hash and then compared in full, so
 * only equal pictures merge.
 */
#include "runtime/leveldata.h"

#include <unordered_map>

namespace runtime {

namespace {

// FNV-1a over the picture's size and pixels: pictures that share a hash are compared in full.
std::uint64_t hashOf(const Image &picture)
{
    // The 64-bit FNV offset basis; each byte is xored in, then multiplied by the FNV prime.
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&](const void *data, std::size_t size) {
        const auto *bytes = static_cast<const unsigned char *>(data);
        for (std::size_t i = 0; i < size; ++i)
            hash = (hash ^ bytes[i]) * 1099511628211ull;
    };
    mix(&picture.width, sizeof picture.width);
    mix(&picture.height, sizeof picture.height);
    mix(picture.pixels.data(), picture.pixels.size() * sizeof(Pixel));
    return hash;
}

int remapped(int index, const std::vector<int> &to)
{
    // Any index outside the stage's pictures, -1 included, maps to -1.
    return index >= 0 && std::size_t(index) < to.size() ? to[std::size_t(index)] : -1;
}

} // namespace

GameData gameOf(std::vector<LevelData> stages)
{
    GameData game;
    std::unordered_multimap<std::uint64_t, int> known;
    for (LevelData &stage : stages) {
        // The game's index of each of the stage's pictures.
        std::vector<int> to;
        to.reserve(stage.pictures.size());
        for (Image &picture : stage.pictures) {
            const std::uint64_t hash = hashOf(picture);
            int index = -1;
            // Only pictures sharing the hash are compared, and the first equal one wins.
            for (auto [at, end] = known.equal_range(hash); at != end && index < 0; ++at)
                if (game.pictures[std::size_t(at->second)] == picture)
                    index = at->second;
            if (index < 0) {
                index = int(game.pictures.size());
                known.emplace(hash, index);
                game.pictures.push_back(std::move(picture));
            }
            to.push_back(index);
        }
        // The pictures were moved into the game, so the stage keeps none, as GameData requires.
        stage.pictures.clear();
        for (SheetData &sheet : stage.sheets)
            sheet.strip = remapped(sheet.strip, to);
        for (ObjectData &object : stage.objects)
            object.picture = remapped(object.picture, to);
        for (ObjectData &kind : stage.kinds)
            kind.picture = remapped(kind.picture, to);
        game.stages.push_back(std::move(stage));
    }
    return game;
}

LevelData levelOf(const GameData &game, std::size_t index)
{
    // Its indices already name game pictures, so the whole game list is given.
    LevelData level = game.stages.at(index);
    level.pictures = game.pictures;
    return level;
}

} // namespace runtime
