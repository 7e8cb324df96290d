#include "play/stepclock.h"

#include "play/world.h"

#include <algorithm>

namespace play {

namespace {
constexpr qint64 stepUnits = 1'000'000'000;
} // namespace

void StepClock::start(qint64 nowNs)
{
    m_last = nowNs;
    m_owed = 0;
}

int StepClock::due(qint64 nowNs)
{
    const qint64 elapsed = nowNs - m_last;
    m_last = nowNs;
    if (elapsed > 0) {
        // A tick more than a second late owes no more than the most a tick runs.
        const qint64 counted = std::min<qint64>(elapsed, stepUnits);
        m_owed += counted * stepsPerSecond;
    }
    const qint64 steps = m_owed / stepUnits;
    if (steps > maxStepsPerTick) {
        m_owed %= stepUnits;
        return maxStepsPerTick;
    }
    m_owed -= steps * stepUnits;
    return int(steps);
}

} // namespace play
