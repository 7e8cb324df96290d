#include "runtime/stepclock.h"

#include <algorithm>

namespace runtime {

namespace {
constexpr std::int64_t stepUnits = 1'000'000'000;
} // namespace

void StepClock::start(std::int64_t nowNs)
{
    m_last = nowNs;
    m_owed = 0;
}

int StepClock::due(std::int64_t nowNs)
{
    const std::int64_t elapsed = nowNs - m_last;
    m_last = nowNs;
    if (elapsed > 0) {
        // A tick more than a second late owes no more than the most a tick runs.
        const std::int64_t counted = std::min<std::int64_t>(elapsed, stepUnits);
        m_owed += counted * stepsPerSecond;
    }
    const std::int64_t steps = m_owed / stepUnits;
    if (steps > maxStepsPerTick) {
        m_owed %= stepUnits;
        return maxStepsPerTick;
    }
    m_owed -= steps * stepUnits;
    return int(steps);
}

std::int64_t StepClock::untilNextStep() const
{
    const std::int64_t owedNs = (stepUnits - m_owed + stepsPerSecond - 1) / stepsPerSecond;
    return std::max<std::int64_t>(owedNs, 1);
}

} // namespace runtime
