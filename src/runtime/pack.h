#pragma once

#include "runtime/leveldata.h"

#include <cstdint>
#include <string>
#include <vector>

// A level packed into bytes, so that a web page can carry it to the same game core: written by
// the editor's export, read by the core in the browser. Numbers are little-endian; pictures are
// their raw pixels. Both sides are built from one source, so the layout has no version.
namespace runtime {

std::vector<std::uint8_t> packLevel(const LevelData &level);

// What unpacking gave: the level, or why the bytes hold none.
struct Unpacked {
    LevelData level;
    std::string error; // empty when the level was read
};

// Reads bytes that packLevel wrote. Anything else (cut short, sizes, counts or indices out of
// range, an unknown condition, action, key, relation or value name, an event naming an object file
// the level does not have, bytes left over) gives an error and no level; nothing is read beyond
// the bytes given.
Unpacked unpackLevel(const std::uint8_t *bytes, std::size_t size);

} // namespace runtime
