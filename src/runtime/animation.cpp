/*
 * Picks each step the facing and sequence an active object plays and moves its frame on by elapsed
 * time. A change of facing or kind restarts the sequence at frame 0 with nothing shown yet;
 * otherwise one step's time is added and whole frame durations are used up, wrapping round the
 * sequence.
 */
#include "runtime/animation.h"

#include "runtime/sheet.h"

#include <cmath>

namespace runtime {

namespace {

// One step of 1/60 s, and one millisecond, in the units of Animation::m_shown.
constexpr std::int64_t stepTime = 1000;
// A step of 1000/60 ms is exactly 1000 units; a 100 ms frame is 6000 units, so it shows for six
// steps.
constexpr std::int64_t millisecond = 60;

} // namespace

Direction facingFor(PointF velocity, Direction current)
{
    if (velocity.isZero())
        return current;
    // A tie goes horizontal: velocity (1, 1) faces right.
    if (std::abs(velocity.x) >= std::abs(velocity.y))
        return velocity.x > 0 ? Direction::Right : Direction::Left;
    return velocity.y > 0 ? Direction::Down : Direction::Up;
}

AnimationKind wantedKind(bool moving, bool attack)
{
    return moving ? AnimationKind::Movement : attack ? AnimationKind::Attack : AnimationKind::Rest;
}

Animation::Animation(const Sheet *sheet) : m_sheet(sheet)
{
}

AnimationKind Animation::playedKind(AnimationKind wanted) const
{
    // Rest is also chosen when there is no sheet.
    return m_sheet && !m_sheet->sequence(m_facing, wanted).isEmpty() ? wanted : AnimationKind::Rest;
}

const Sequence *Animation::playing() const
{
    if (!m_sheet)
        return nullptr;
    const Sequence &sequence = m_sheet->sequence(m_facing, m_kind);
    return sequence.isEmpty() ? nullptr : &sequence;
}

void Animation::step(PointF velocity, bool attack)
{
    const Direction facing = m_facing;
    const AnimationKind kind = m_kind;
    m_facing = facingFor(velocity, m_facing);
    m_kind = playedKind(wantedKind(!velocity.isZero(), attack));
    if (m_facing != facing || m_kind != kind) {
        m_position = 0;
        m_shown = 0;
        return;
    }
    const Sequence *sequence = playing();
    if (!sequence)
        return;
    m_shown += stepTime;
    // Several short frames can pass in one step: 5 ms frames take 300 units each, so one step
    // moves three frames on with 100 left.
    for (;;) {
        const std::int64_t duration = sequence->durations[std::size_t(m_position)] * millisecond;
        if (m_shown < duration)
            break;
        m_shown -= duration;
        m_position = (m_position + 1) % int(sequence->frames.size());
    }
}

int Animation::frame() const
{
    return playing() ? m_position : -1;
}

ImagePart Animation::part() const
{
    const Sequence *sequence = playing();
    if (!sequence)
        return {};
    return m_sheet->frames[std::size_t(sequence->frames[std::size_t(m_position)])].part();
}

} // namespace runtime
