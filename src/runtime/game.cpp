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
    const int steps = m_clock.due(nowNs);
    for (int i = 0; i < steps; ++i)
        m_world.step(m_held);
    return steps;
}

void Game::setPaused(bool paused, std::int64_t nowNs)
{
    m_paused = paused;
    m_clock.start(nowNs);
}

void Game::restart(std::int64_t nowNs)
{
    m_world.restart();
    m_clock.start(nowNs);
}

void Game::draw(Image &frame) const
{
    if (frame.size() != m_screen)
        frame = Image(m_screen.width, m_screen.height);
    drawFrame(frame, m_world, cameraFor(m_world, m_screen));
}

} // namespace runtime
