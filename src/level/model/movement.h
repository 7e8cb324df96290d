#pragma once

#include "runtime/direction.h"

#include <QString>

#include <array>
#include <optional>

namespace level {

using runtime::Direction;

// The directions in the order the key-control settings show them, and files and summaries list
// their keys: left, right, up, down.
constexpr std::array<Direction, runtime::directionCount> settingsOrder{Direction::Left, Direction::Right,
                                                                      Direction::Up, Direction::Down};

// How a placed object moves when a game runs: not at all, or in eight directions steered by one
// phone key per direction at a speed from 0 to 100.
struct Movement {
    enum class Type { None, EightDirections };
    static constexpr int maxSpeed = 100;

    Type type = Type::None;
    int speed = 0;
    std::array<QString, runtime::directionCount> keys; // key codes by Direction; empty for none

    bool operator==(const Movement &) const = default;
    const QString &key(Direction d) const { return keys[size_t(d)]; }
    QString &key(Direction d) { return keys[size_t(d)]; }
};

// The direction other than `except` whose key is `code`, if any; an empty code is held by none.
std::optional<Direction> directionWithKey(const Movement &movement, const QString &code, Direction except);

// The direction's caption in the key-control settings ("Влево", ...), translated.
QString directionCaption(Direction direction);

// One line that says what the movement is, e.g. "8 направлений, скорость 40, клавиши: vl vp vv vn"
// (a key not chosen shows as "-"), translated; empty for no movement.
QString movementSummary(const Movement &movement);

} // namespace level
