#pragma once

#include "runtime/geometry.h"
#include "runtime/keys.h"

#include <cstdint>
#include <optional>
#include <vector>

// A level's events as the game core runs them: rows of conditions and actions, with names,
// keys and objects already turned into numbers. Objects are named by their kind: the index of
// their object file among the level's object files (LevelData::kinds).
namespace runtime {

enum class Relation : std::uint8_t { Equal, NotEqual, Greater, GreaterOrEqual, Less, LessOrEqual };
constexpr int relationCount = 6;

// Whether `a` stands in `relation` to `b`.
bool holds(Relation relation, int a, int b);

// The values events read by name. Actions change all but the timer.
enum class ValueName : std::uint8_t {
    Lives, PlayerSpeed, Timer, Value1, Value2, Value3, Value4, Value5, Value6, Value7, Value8, Value9,
};
constexpr int valueNameCount = 12;
// The numbered values value1 ... value9.
constexpr int numberedValues = 9;

// What a comparison reads: a named value, or `number` when there is no name.
struct Operand {
    std::optional<ValueName> name{};
    int number = 0;
    bool operator==(const Operand &) const = default;
};

// In the catalogue's order, as the level file's ids list them.
enum class ConditionType : std::uint8_t {
    Always, Never, Compare, LevelStart, LevelEnd, ObjectCount, ZoneCount, Touches, KeyPressed,
    KeyDoublePressed, AnyKeyPressed, PlayerSpeed, PlayerLives, PlayerLivesZero, Every, TimerEquals,
    TimerGreater, TimerLess,
};
constexpr int conditionTypeCount = 18;

// One condition: its type and the parameters that type reads; the others keep their defaults.
struct Condition {
    ConditionType type = ConditionType::Always;
    int kind = -1;                         // object-count, zone-count, touches
    Key key = Key::SoftLeft;               // key-pressed, key-double-pressed
    Relation relation = Relation::Equal;   // compare, object-count, zone-count, player-speed, player-lives
    Operand a{};                           // compare
    Operand b{};
    int value = 0;                         // object-count, zone-count, player-speed, player-lives
    int time = 0;                          // every and the timer's, in hundredths of a second
    Rect zone{};                           // zone-count
    bool operator==(const Condition &) const = default;
};

enum class ActionType : std::uint8_t {
    Set, Add, Destroy, Create, MoveTo, ResetTimer, EndLevel, RestartLevel, GameOver,
};
constexpr int actionTypeCount = 9;

struct Action {
    ActionType type = ActionType::Set;
    ValueName target = ValueName::Lives; // set, add: any name but the timer
    int value = 0;                       // set, add
    int kind = -1;                       // destroy, create, move-to
    Point at{};                          // create, move-to: the top-left corner
    bool operator==(const Action &) const = default;
};

struct EventRow {
    std::vector<Condition> conditions;
    std::vector<Action> actions;
    bool operator==(const EventRow &) const = default;
};

// Whether conditions of `type` name an object kind, and actions of `type`.
bool namesKind(ConditionType type);
bool namesKind(ActionType type);

// The numbered values (1 ... 9) that rows compare, set or add to, in order, each once.
std::vector<int> valuesUsed(const std::vector<EventRow> &events);

} // namespace runtime
