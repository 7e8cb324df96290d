#include "runtime/game.h"

#include "runtime/camera.h"
#include "runtime/framedraw.h"

namespace runtime {

Game::Game(World world) : m_world(std::move(world))
{
}

int Game::advance(std::int64_t nowNs)
{
    if (m_paused) {
        m_clock.start(nowNs);
        return 0;
    }
    const int due = m_clock.due(nowNs);
    int steps = 0;
    for (; steps < due && outcome() == Outcome::Playing; ++steps)
        stepOnce();
    return steps;
}

void Game::stepOnce()
{
    if (outcome() != Outcome::Playing)
        return;
    m_world.step(m_held);
    m_held.clearPresses();
}

void Game::setPaused(bool paused, std::int64_t nowNs)
{
    m_paused = paused;
    m_clock.start(nowNs);
}

void Game::restart(std::int64_t nowNs)
{
    m_world.restart();
    m_held.clearPresses();
    m_clock.start(nowNs);
}

void Game::draw(Image &frame) const
{
    if (frame.size() != m_screen)
        frame = Image(m_screen.width, m_screen.height);
    drawFrame(frame, m_world, cameraFor(m_world, m_screen));
}

} // namespace runtime
