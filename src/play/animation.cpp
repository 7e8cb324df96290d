/*
 * Picks which sequence of an object's sheet plays and moves its frame on by fixed 1/60 s steps,
 * counting time in 1/60 ms so that steps and whole-millisecond durations add up exactly. step
 * derives the facing from the velocity and the kind from movement and attack, and falls back to
 * rest when the wanted sequence is empty. Any change of facing or kind restarts at frame 0.
 * Otherwise step adds one step's time and passes through as many frames as that time covers. frame
 * and image read the state step leaves.
 */
#include "play/animation.h"

#include <cmath>

namespace play {

namespace {

// One step of 1/60 s, and one millisecond, in the units of Animation::m_shown.
constexpr qint64 stepTime = 1000;
// With 1 ms = 60 units and a step = 1000 units, a 100 ms frame lasts 6000 units, so it shows for
// exactly six steps.
constexpr qint64 millisecond = 60;

} // namespace

Facing facingFor(QPointF velocity, Facing current)
{
    const double x = velocity.x(), y = velocity.y();
    if (x == 0 && y == 0)
        return current;
    if (std::abs(x) >= std::abs(y))
        return x > 0 ? Facing::Right : Facing::Left;
    return y > 0 ? Facing::Down : Facing::Up;
}

Kind wantedKind(bool moving, bool attack)
{
    return moving ? Kind::Movement : attack ? Kind::Attack : Kind::Rest;
}

Animation::Animation(const Sheet *sheet) : m_sheet(sheet)
{
}

Kind Animation::playedKind(Kind wanted) const
{
    return m_sheet && !m_sheet->sequence(m_facing, wanted).isEmpty() ? wanted : Kind::Rest;
}

const Sequence *Animation::playing() const
{
    if (!m_sheet)
        return nullptr;
    const Sequence &sequence = m_sheet->sequence(m_facing, m_kind);
    return sequence.isEmpty() ? nullptr : &sequence;
}

void Animation::step(QPointF velocity, bool attack)
{
    const Facing facing = m_facing;
    const Kind kind = m_kind;
    const bool moving = velocity.x() != 0 || velocity.y() != 0;
    m_facing = facingFor(velocity, m_facing);
    m_kind = playedKind(wantedKind(moving, attack));
    if (m_facing != facing || m_kind != kind) {
        m_position = 0;
        m_shown = 0;
        return;
    }
    const Sequence *sequence = playing();
    if (!sequence)
        return;
    m_shown += stepTime;
    for (;;) {
        const qint64 duration = sequence->durations[m_position] * millisecond;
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

const QImage *Animation::image() const
{
    const Sequence *sequence = playing();
    return sequence ? &m_sheet->frames[sequence->frames[m_position]] : nullptr;
}

} // namespace play
