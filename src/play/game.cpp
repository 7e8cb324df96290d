/*
 * Drives the world from a step clock: advance runs the due steps with the held keys, and pausing
 * or restarting restarts the clock so no earlier time is owed.
 */
#include "play/game.h"

#include "play/camera.h"
#include "play/framedraw.h"

#include <QImage>

namespace play {

Game::Game(World world) : m_world(std::move(world))
{
}

int Game::advance(qint64 nowNs)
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

void Game::setPaused(bool paused, qint64 nowNs)
{
    m_paused = paused;
    m_clock.start(nowNs);
}

void Game::restart(qint64 nowNs)
{
    m_world.restart();
    m_clock.start(nowNs);
}

void Game::draw(QImage &frame) const
{
    // The frame is reallocated only when its size or format differs, so a reused frame keeps its
    // buffer.
    if (frame.size() != m_screen || frame.format() != QImage::Format_RGB32)
        frame = QImage(m_screen, QImage::Format_RGB32);
    drawFrame(frame, m_world, cameraFor(m_world, m_screen));
}

} // namespace play
