#pragma once

#include "runtime/leveldata.h"

#include <cstdint>
#include <string>
#include <vector>

// A game packed into bytes, so that a web page can carry it to the same game core: written by
// the editor's export, read by the core in the browser. The game's pictures come first, each
// once, as their raw pixels; then its stages, which name them by index. A level alone is a game of
// one stage. Numbers are little-endian. Both sides are built from one source, so the layout has
// no version.
namespace runtime {

std::vector<std::uint8_t> packGame(const GameData &game);
// The level as a game of one stage.
std::vector<std::uint8_t> packLevel(const LevelData &level);

// What unpacking gave: the game, or why the bytes hold none.
struct UnpackedGame {
    GameData game;
    std::string error; // empty when the game was read
};

// Reads bytes that packGame wrote. Anything else (cut short, no stage, sizes, counts or indices
// out of range, an unknown condition, action, key, relation or value name, an event naming an
// object file its stage does not have, bytes left over) gives an error and no game; nothing is
// read beyond the bytes given.
UnpackedGame unpackGame(const std::uint8_t *bytes, std::size_t size);

// What unpacking a level gave: the level, or why the bytes hold none.
struct Unpacked {
    LevelData level;
    std::string error; // empty when the level was read
};

// Reads bytes that packLevel wrote, as unpackGame does; a game of more than one stage is no level.
Unpacked unpackLevel(const std::uint8_t *bytes, std::size_t size);

} // namespace runtime
