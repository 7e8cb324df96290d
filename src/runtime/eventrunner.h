#pragma once

#include "runtime/actor.h"
#include "runtime/events.h"
#include "runtime/keys.h"

#include <array>
#include <cstdint>
#include <vector>

// The level's events at work: once every fixed step, after movement, the rows run top to bottom.
// These are the rules a designer can rely on.
//
// Rows and order. Within a row the conditions are read in order and all must hold; the first that
// does not hold ends the row (the conditions after it are not read in that step). Then the actions
// run in order. A row below sees what the rows above changed in the same step; a row above sees it
// in the next step.
//
// The player is the first placed object with steering. Lives start at 3 and never go below 0;
// value1 ... value9 start at 0. player-speed reads and sets the player's steering speed, kept
// within 0 ... 100. Without a player (none was placed, or it was destroyed) player-speed reads 0,
// setting it does nothing and touches never holds.
//
// Timer: the hundredths of a second since the level started or the timer was last reset, as at
// the end of the step: k steps after the start or reset it reads k * 100 / 60 (whole hundredths).
// After reset-timer it reads 0 for the rest of that step. timer-equals t holds in the step the
// timer reaches t (the previous step's timer < t <= this step's; t = 0 in the first step after
// the start or reset); timer-greater and timer-less while it is above or below t; every t (t > 0)
// in each step in which timer / t (whole) grows.
//
// Keys. key-pressed holds in the step after the key went down: a key that went down and up again
// between two steps counts, holding it does not repeat. key-double-pressed holds when the key went
// down and its previous going-down was at most 18 steps (0.3 s) earlier; the press that completes
// a double starts no new pair. any-key-pressed holds in a step in which any key went down.
//
// player-lives-zero holds when the lives are 0 and were not 0 when this same condition was last
// read, so it holds once each time the lives become 0, whichever row lowered them.
//
// Objects are known by their object file (their kind). object-count counts the live objects of
// the kind; zone-count those whose drawn rectangle overlaps the zone (touching edges do not
// count); touches holds when the player's drawn rectangle overlaps a live object of the kind
// other than the player (touching edges do not count).
//
// level-start holds in the first step of the level and in the first step after restart-level.
// level-end never holds in the ordinary pass: when an end-level action ran in a step, after that
// step's pass the rows holding level-end run once more, top to bottom, with level-end holding.
//
// Picking: when a row holds touches X, the row's actions on X act on the objects of X the player
// touches; otherwise on every live object of X there was when the row's actions started.
// destroy: the objects vanish at once (they are no longer drawn, counted, touched or moved).
// create: a new object copying the kind's first placed object (its picture, sheet, transparent
// colour and path, never steering) with its top-left at (x, y), drawn over all others; it takes
// part from the next row. No object is created while the level holds 1000 (counting those
// destroyed earlier in the same step). move-to: the objects' top-left goes to (x, y), where they
// may leave the level; one on a path goes along its path laid out from there, from its start.
// set and add change lives, the player's speed or a value (whole numbers, add may be negative;
// sums stop at the limits of 32-bit numbers).
//
// End of a step. restart-level: after the step the level starts again as it was loaded (objects,
// their places and speeds; destroyed ones back, created ones gone; timer 0; level-start holds
// again); lives and values stay. end-level: the step is the level's last (LevelEnded). game-over:
// the game ends after the step (GameOver). Of several in one step, game-over wins over end-level,
// which wins over restart-level. Once the level ended or the game is over, no step changes anything.
namespace runtime {

// Numbered as the web page reads them.
enum class Outcome { Playing = 0, LevelEnded = 1, GameOver = 2 };

// The objects the events act on: the live and destroyed objects of this step in drawing order,
// the kinds' first placed objects, and the player's index (-1 for none).
struct Stage {
    std::vector<Actor> &actors;
    const std::vector<Actor> &kinds;
    int player;
};

class EventRunner {
public:
    static constexpr int startLives = 3;
    // The most steps between the two presses of a double press.
    static constexpr int doublePressSteps = 18;
    static constexpr std::size_t mostObjects = 1000;

    explicit EventRunner(std::vector<EventRow> events = {});

    const std::vector<EventRow> &events() const { return m_events; }
    int lives() const { return m_lives; }
    // value1 ... value9 by their number; 0 for any other number.
    int value(int n) const;
    int timer() const;
    Outcome outcome() const { return m_outcome; }
    // The numbered values the rows compare, set or add to, in order.
    const std::vector<int> &valuesUsed() const { return m_valuesUsed; }

    // Runs the rows for one step, after movement, with the keys that went down since the last
    // step. Returns whether the level asks to start again after this step.
    bool step(Stage stage, const HeldKeys::Set &pressed);
    // The level started again: the timer from 0, level-start holds in the next step, earlier
    // presses pair with no new one. Lives and values stay.
    void levelRestarted();
    // The whole game from the start: lives, values and the outcome too.
    void reset();
    // A stage after `previous` goes on with its lives and values. Lives that are 0 already count
    // as read, so player-lives-zero holds only when they become 0 again.
    void carryOver(const EventRunner &previous);

private:
    struct RowRun;

    bool conditionHolds(const Condition &condition, std::size_t row, std::size_t index, Stage &stage, RowRun &run,
                        bool levelEnd);
    void act(const Action &action, Stage &stage, RowRun &run);
    void runRow(std::size_t row, Stage &stage, bool levelEnd);
    int read(const Operand &operand, const Stage &stage) const;
    std::int64_t timerAt(std::int64_t steps) const;
    void change(ValueName target, int value, bool add, Stage &stage);

    std::vector<EventRow> m_events;
    std::vector<int> m_valuesUsed;
    // For each row, for each of its conditions: whether the lives were 0 when it was last read.
    std::vector<std::vector<char>> m_livesWereZero;
    int m_lives = startLives;
    std::array<int, numberedValues> m_values{};
    std::int64_t m_stepsSinceReset = 0; // counting this step
    std::int64_t m_steps = 0;           // of the level, counting this step
    // For each key, the step of the press a second one would pair with, -1 for none.
    std::array<std::int64_t, keyCount> m_pairFrom{};
    HeldKeys::Set m_pressed;
    HeldKeys::Set m_doublePressed;
    Outcome m_outcome = Outcome::Playing;
    bool m_endLevel = false;
    bool m_gameOver = false;
    bool m_restartLevel = false;
};

} // namespace runtime
