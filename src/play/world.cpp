/*
 * World::step turns the held keys into each steered actor's velocity with stepVelocity, keeps the
 * moved picture inside the level with keptInLevel, then steps every actor's animation with that
 * velocity and the attack key. The constructor finds the focus and the attack key before restart
 * puts each actor at its start with a fresh animation on its sheet.
 */
#include "play/world.h"

#include "graphics/textutil.h"
#include "level/levelstate.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace play {

namespace {

double keptOnAxis(double at, int size, int level)
{
    // The early return keeps std::clamp's low bound at or below its high one; a picture exactly
    // the level's size clamps to [0, 0].
    if (size > level)
        return 0;
    return std::clamp(at, 0.0, double(level - size));
}

} // namespace

QSize levelSize()
{
    return QSize(level::canvasWidth, level::canvasHeight);
}

QPointF stepVelocity(const Steering &steering, const HeldKeys &held)
{
    const auto isHeld = [&](level::Direction d) { return held.isHeld(steering.keys[size_t(d)]); };
    const int x = int(isHeld(level::Direction::Right)) - int(isHeld(level::Direction::Left));
    const int y = int(isHeld(level::Direction::Down)) - int(isHeld(level::Direction::Up));
    if (steering.speed == 0 || (x == 0 && y == 0))
        return QPointF(0, 0);
    // Speed 30 gives 2 * 30 / 60 = 1 pixel a step; held diagonally, each axis gets about 0.707 of
    // it.
    const double perStep = 2.0 * steering.speed / stepsPerSecond;
    const double along = x != 0 && y != 0 ? perStep * M_SQRT1_2 : perStep;
    return QPointF(x * along, y * along);
}

QPointF keptInLevel(QPointF topLeft, QSize size)
{
    const QSize level = levelSize();
    return QPointF(keptOnAxis(topLeft.x(), size.width(), level.width()),
                   keptOnAxis(topLeft.y(), size.height(), level.height()));
}

QPoint Actor::drawnAt() const
{
    return QPoint(gfx::roundToInt(position.x()), gfx::roundToInt(position.y()));
}

const QImage &Actor::image() const
{
    const QImage *frame = animation.image();
    return frame ? *frame : picture;
}

World::World(QList<Actor> actors) : m_actors(std::move(actors))
{
    // Stops at the first steered actor, as the loop condition ends once m_focus leaves -1.
    for (qsizetype i = 0; i < m_actors.size() && m_focus < 0; ++i)
        if (m_actors[i].steering)
            m_focus = int(i);
    m_attackKey = keyIndex(QStringLiteral("enter"));
    restart();
}

void World::step(const HeldKeys &held)
{
    const bool attack = held.isHeld(m_attackKey);
    for (Actor &actor : m_actors) {
        QPointF velocity(0, 0);
        if (actor.steering) {
            velocity = stepVelocity(*actor.steering, held);
            // Only a moving actor is clamped, so one placed partly outside the level stays there
            // until it moves.
            if (velocity.x() != 0 || velocity.y() != 0)
                actor.position = keptInLevel(actor.position + velocity, actor.picture.size());
        }
        actor.animation.step(velocity, attack);
    }
}

void World::restart()
{
    for (Actor &actor : m_actors) {
        actor.position = QPointF(actor.start);
        actor.animation = Animation(actor.sheet.get());
    }
}

} // namespace play
