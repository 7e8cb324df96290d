#pragma once

#include "runtime/direction.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <array>
#include <optional>

namespace level {

using runtime::Direction;

// The directions in the order the key-control settings show them, and files and summaries list
// their keys: left, right, up, down.
constexpr std::array<Direction, runtime::directionCount> settingsOrder{Direction::Left, Direction::Right,
                                                                      Direction::Up, Direction::Down};

// How a placed object moves when a game runs: not at all; in eight directions steered by one
// phone key per direction; or along a path of points, back and forth or round. Either moves at a
// speed from 0 to 100.
struct Movement {
    enum class Type { None, EightDirections, Path };
    enum class PathMode { BackAndForth, Loop };
    static constexpr int maxSpeed = 100;
    // The most points a path holds besides the object's own place.
    static constexpr int maxPathPoints = 1000;

    Type type = Type::None;
    int speed = 0;
    std::array<QString, runtime::directionCount> keys; // key codes by Direction; empty for none
    PathMode pathMode = PathMode::BackAndForth;
    QList<QPoint> path; // the points after the object's place, relative to it

    bool operator==(const Movement &) const = default;
    const QString &key(Direction d) const { return keys[size_t(d)]; }
    QString &key(Direction d) { return keys[size_t(d)]; }
};

// The direction other than `except` whose key is `code`, if any; an empty code is held by none.
std::optional<Direction> directionWithKey(const Movement &movement, const QString &code, Direction except);

// The direction's caption in the key-control settings ("Влево", ...), translated.
QString directionCaption(Direction direction);

// The path mode's caption in the path settings: "туда и обратно", "по кругу", translated.
QString pathModeCaption(Movement::PathMode mode);

// One line that says what the movement is, naming the keys of left, right, up and down as the
// key chooser does, e.g. "8 направлений, скорость 40, клавиши: влево, вправо, вверх, вниз" (a key
// not chosen shows as "-"), or "путь: 3 точки, туда и обратно, скорость 40", translated; empty
// for no movement.
QString movementSummary(const Movement &movement);

} // namespace level
