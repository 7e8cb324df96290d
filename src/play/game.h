#pragma once

#include "play/keymap.h"
#include "play/stepclock.h"
#include "play/world.h"

#include <QSize>

class QImage;

// A level being played: the world, the held keys, the clock that turns real time into steps, the
// pause and the screen. The play window only hands it keys, button presses and the time.
namespace play {

class Game {
public:
    explicit Game(World world);

    const World &world() const { return m_world; }

    QSize screen() const { return m_screen; }
    void setScreen(QSize screen) { m_screen = screen; }

    void press(int key, KeySource source) { m_held.hold(key, source); }
    void release(int key, KeySource source) { m_held.release(key, source); }
    void releaseAll(KeySource source) { m_held.releaseAll(source); }

    // Starts counting time at `nowNs` (nanoseconds of a steady clock).
    void startClock(qint64 nowNs) { m_clock.start(nowNs); }
    // Runs the steps that the time up to `nowNs` asks for (none while paused) and returns how
    // many ran.
    int advance(qint64 nowNs);

    bool paused() const { return m_paused; }
    // Pausing stops the steps; resuming goes on from `nowNs`, owing nothing for the pause.
    void setPaused(bool paused, qint64 nowNs);
    // One step with the keys held now (the window offers it while paused).
    void stepOnce() { m_world.step(m_held); }
    // Back to the level's positions; the time counts from `nowNs`.
    void restart(qint64 nowNs);

    // The camera's view of the world onto `frame`, which gets the screen's size.
    void draw(QImage &frame) const;

private:
    World m_world;
    HeldKeys m_held;
    StepClock m_clock;
    QSize m_screen;
    bool m_paused = false;
};

} // namespace play
