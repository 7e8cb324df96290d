#pragma once

#include <cstdint>

// How many fixed steps of the game the real time asks for.
namespace runtime {

// The game runs in fixed steps of 1/60 s.
constexpr int stepsPerSecond = 60;

class StepClock {
public:
    // At most this many steps run for one tick: after a long stall the game goes on from where it
    // was instead of racing to catch up.
    static constexpr int maxStepsPerTick = 5;

    // Counts from `nowNs` (nanoseconds of any steady clock), with nothing due.
    void start(std::int64_t nowNs);

    // The steps of 1/60 s that the time from the last call (or the start) to `nowNs` completes,
    // at most maxStepsPerTick; what is left of a step carries over to the next call, time beyond
    // the most is dropped. A clock that went back counts as no time.
    int due(std::int64_t nowNs);

    // Nanoseconds from the last call until the next step is due, at least 1.
    std::int64_t untilNextStep() const;

private:
    std::int64_t m_last = 0;
    // Time owed to the game, in nanoseconds times steps per second: a step is 10^9.
    std::int64_t m_owed = 0;
};

} // namespace runtime
