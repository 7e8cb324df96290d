#pragma once

#include "runtime/image.h"
#include "runtime/keys.h"
#include "runtime/stepclock.h"
#include "runtime/world.h"

// A level being played: the world, the held keys, the clock that turns real time into steps, the
// pause and the screen. The play window and the web page only hand it keys and the time.
namespace runtime {

class Game {
public:
    explicit Game(World world);

    const World &world() const { return m_world; }

    Size screen() const { return m_screen; }
    void setScreen(Size screen) { m_screen = screen; }

    void press(Key key, KeySource source) { m_held.hold(key, source); }
    void release(Key key, KeySource source) { m_held.release(key, source); }
    void releaseAll(KeySource source) { m_held.releaseAll(source); }
    const HeldKeys &held() const { return m_held; }

    // Starts counting time at `nowNs` (nanoseconds of a steady clock).
    void startClock(std::int64_t nowNs) { m_clock.start(nowNs); }
    // Runs the steps that the time up to `nowNs` asks for (none while paused, and none once the
    // level ended or the game is over) and returns how many ran.
    int advance(std::int64_t nowNs);
    // Nanoseconds from the last advance until the next step is due.
    std::int64_t untilNextStep() const { return m_clock.untilNextStep(); }

    bool paused() const { return m_paused; }
    // Pausing stops the steps; resuming goes on from `nowNs`, owing nothing for the pause.
    void setPaused(bool paused, std::int64_t nowNs);
    // One step with the keys held now, paused or not; none once the level ended or the game is
    // over.
    void stepOnce();
    // Back to the start of the game: the level's objects, 3 lives, values at 0, the timer and the
    // outcome; the time counts from `nowNs`.
    void restart(std::int64_t nowNs);

    // What the events keep, for the host to show beside the screen (rules in eventrunner.h).
    int lives() const { return m_world.events().lives(); }
    // value1 ... value9 by their number.
    int value(int n) const { return m_world.events().value(n); }
    // Hundredths of a second since the level started or the timer was reset.
    int timer() const { return m_world.events().timer(); }
    Outcome outcome() const { return m_world.events().outcome(); }
    // The numbered values (1 ... 9) the events compare, set or add to, in order.
    const std::vector<int> &valuesUsed() const { return m_world.events().valuesUsed(); }
    bool hasEvents() const { return !m_world.events().events().empty(); }

    // The camera's view of the world onto `frame`, which gets the screen's size.
    void draw(Image &frame) const;

private:
    World m_world;
    HeldKeys m_held;
    StepClock m_clock;
    Size m_screen;
    bool m_paused = false;
};

} // namespace runtime
