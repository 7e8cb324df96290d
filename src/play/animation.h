#pragma once

#include "play/sheet.h"

#include <QPointF>

class QImage;

// Which of an active object's sequences plays and which of its frames shows, one fixed step of
// the game at a time.
namespace play {

// The facing that a velocity gives: the direction of its larger component, the horizontal one
// when both are as large; `current` when the velocity is zero. Y grows downwards.
Facing facingFor(QPointF velocity, Facing current);

// The kind an object asks for: movement while it moves, else attack while "enter" is held,
// else rest.
Kind wantedKind(bool moving, bool attack);

class Animation {
public:
    // Facing right at rest, on the first frame. A null sheet shows the object's picture always.
    explicit Animation(const Sheet *sheet = nullptr);

    // One step of the game: the object's velocity this step and whether "enter" is held. A
    // moving object faces the way it moves. The sequence played is the wanted kind's of the
    // facing, or rest's when that one is empty; when it is another sequence than the step before
    // it starts at its first frame, else it plays on by one step's time.
    void step(QPointF velocity, bool attack);

    Facing facing() const { return m_facing; }
    // The kind whose sequence plays; rest also when even rest is empty.
    Kind kind() const { return m_kind; }
    // The index of the showing frame within the sequence; -1 while the object's picture shows
    // (no sheet, or an empty rest).
    int frame() const;
    // The picture that shows, or null where the object's own picture shows.
    const QImage *image() const;

private:
    const Sequence *playing() const;
    Kind playedKind(Kind wanted) const;

    const Sheet *m_sheet;
    Facing m_facing = Facing::Right;
    Kind m_kind = Kind::Rest;
    int m_position = 0;
    // How long the showing frame has shown, in 1/60 ms, so that a step (1000) and any whole
    // number of milliseconds add up exactly.
    qint64 m_shown = 0;
};

} // namespace play
