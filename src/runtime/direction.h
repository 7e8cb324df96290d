#pragma once

#include <array>
#include <string_view>

// The four directions an object faces and moves in, in the order the active object file and the
// creator number them (right, up, left, down; the file counts them from 1).
namespace runtime {

enum class Direction { Right, Up, Left, Down };
constexpr int directionCount = 4;
constexpr std::array<Direction, directionCount> directions{Direction::Right, Direction::Up, Direction::Left,
                                                           Direction::Down};

// The direction's number in the active object file: 1 for right ... 4 for down.
constexpr int fileNumber(Direction direction)
{
    return int(direction) + 1;
}

// How files name the direction: "right", "up", "left", "down".
std::string_view directionName(Direction direction);

// The animation kinds: what an active object is doing chooses the sequence it plays. Numbered in
// the file from 1.
enum class AnimationKind { Rest, Movement, Attack, Destruction };
constexpr int kindCount = 4;
constexpr std::array<AnimationKind, kindCount> animationKinds{AnimationKind::Rest, AnimationKind::Movement,
                                                             AnimationKind::Attack, AnimationKind::Destruction};

constexpr int fileNumber(AnimationKind kind)
{
    return int(kind) + 1;
}

// How files name the kind: "rest", "movement", "attack", "destruction".
std::string_view kindName(AnimationKind kind);

} // namespace runtime
