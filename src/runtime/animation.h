#pragma once

#include "runtime/direction.h"
#include "runtime/geometry.h"
#include "runtime/image.h"

#include <cstdint>

// Which of an active object's sequences plays and which of its frames shows, one fixed step of
// the game at a time.
namespace runtime {

struct Sequence;
struct Sheet;

// The facing that a velocity gives: the direction of its larger component, the horizontal one
// when both are as large; `current` when the velocity is zero. Y grows downwards.
Direction facingFor(PointF velocity, Direction current);

// The kind an object asks for: movement while it moves, else attack while "enter" is held,
// else rest.
AnimationKind wantedKind(bool moving, bool attack);

class Animation {
public:
    // Facing right at rest, on the first frame. Without a sheet the object's picture always shows.
    explicit Animation(const Sheet *sheet = nullptr);

    // One step of the game: the object's velocity this step and whether "enter" is held. A
    // moving object faces the way it moves. The sequence played is the wanted kind's of the
    // facing, or rest's when that one is empty; when it is another sequence than the step before
    // it starts at its first frame, else it plays on by one step's time.
    void step(PointF velocity, bool attack);

    Direction facing() const { return m_facing; }
    // The kind whose sequence plays; rest also when even rest is empty.
    AnimationKind kind() const { return m_kind; }
    // The index of the showing frame within the sequence; -1 while the object's picture shows
    // (no sheet, or an empty rest).
    int frame() const;
    // The frame that shows; no picture where the object's own picture shows.
    ImagePart part() const;

private:
    const Sequence *playing() const;
    AnimationKind playedKind(AnimationKind wanted) const;

    const Sheet *m_sheet;
    Direction m_facing = Direction::Right;
    AnimationKind m_kind = AnimationKind::Rest;
    int m_position = 0;
    // How long the showing frame has shown, in 1/60 ms, so that a step (1000) and any whole
    // number of milliseconds add up exactly.
    std::int64_t m_shown = 0;
};

} // namespace runtime
