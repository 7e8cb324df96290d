/*
 * Each array is indexed by its enum's value, so the names must stay in the order the enums
 * declare.
 */
#include "runtime/direction.h"

namespace runtime {

std::string_view directionName(Direction direction)
{
    constexpr std::array<std::string_view, directionCount> names{"right", "up", "left", "down"};
    return names[std::size_t(direction)];
}

std::string_view kindName(AnimationKind kind)
{
    constexpr std::array<std::string_view, kindCount> names{"rest", "movement", "attack", "destruction"};
    return names[std::size_t(kind)];
}

} // namespace runtime
