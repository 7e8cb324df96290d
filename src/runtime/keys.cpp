/*
 * Translates between keys and their short codes through one table indexed by the key's number,
 * searched linearly for the reverse.
 */
#include "runtime/keys.h"

#include <array>

namespace runtime {

namespace {

// Order must follow Key's enumerators.
constexpr std::array<std::string_view, keyCount> codes{
    "ls", "rs", "vv", "vl", "enter", "vp", "vn", "1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#",
};

} // namespace

std::optional<Key> keyForCode(std::string_view code)
{
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == code)
            return Key(i);
    return std::nullopt;
}

std::string_view codeOf(Key key)
{
    return codes[std::size_t(key)];
}

} // namespace runtime
