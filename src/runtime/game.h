#pragma once

#include "runtime/image.h"
#include "runtime/keys.h"
#include "runtime/leveldata.h"
#include "runtime/stepclock.h"
#include "runtime/world.h"

#include <memory>
#include <vector>

// A game being played: its stages one after another, the held keys, the clock that turns real
// time into steps, the pause and the screen. The play window and the web page only hand it keys
// and the time.
//
// Stages. The game starts at stage 1. When a stage ends (end-level), its last frame stays with
// "level done" over it for levelDoneSteps steps (1.5 s) or until a key goes down, whichever comes
// first; then the next stage starts. After the last stage "game done" stays. When the game is over
// (game-over), "game over" stays until a key goes down; then the game starts again from stage 1
// with 3 lives and the values at 0. Lives and value1 ... value9 go on from stage to stage; each
// stage starts with its timer at 0; restart-level starts the current stage again. Every wait is
// counted in steps, and a key that went down is taken in by the next step, so the same keys at the
// same steps give the same frames; the key that ends a wait is no key press for the stage after.
//
// A game of one stage (a level alone, as F5 plays it) has nothing to go on to: its end, "level
// done" or "game over", stays, and no key starts anything.
namespace runtime {

// What the band over the screen says; numbered as the web page reads it.
enum class EndBand { None = 0, LevelDone = 1, GameDone = 2, GameOver = 3 };

class Game {
public:
    // Steps the band "level done" shows before the next stage starts: 1.5 s.
    static constexpr int levelDoneSteps = 90;

    // A level alone.
    explicit Game(World world);
    // The stages of `game`, from the first; a game without stages plays one empty stage.
    explicit Game(GameData game);

    const World &world() const { return m_world; }

    // The stage playing, from 1, and how many the game has.
    int stage() const { return m_stage + 1; }
    int stageCount() const { return m_stages.empty() ? 1 : int(m_stages.size()); }
    EndBand band() const { return m_band; }

    Size screen() const { return m_screen; }
    void setScreen(Size screen) { m_screen = screen; }

    void press(Key key, KeySource source) { m_held.hold(key, source); }
    void release(Key key, KeySource source) { m_held.release(key, source); }
    void releaseAll(KeySource source) { m_held.releaseAll(source); }
    const HeldKeys &held() const { return m_held; }

    // Starts counting time at `nowNs` (nanoseconds of a steady clock).
    void startClock(std::int64_t nowNs) { m_clock.start(nowNs); }
    // Runs the steps that the time up to `nowNs` asks for (none while paused, and none once an
    // end that stays is shown) and returns how many ran.
    int advance(std::int64_t nowNs);
    // Nanoseconds from the last advance until the next step is due.
    std::int64_t untilNextStep() const { return m_clock.untilNextStep(); }

    bool paused() const { return m_paused; }
    // Pausing stops the steps; resuming goes on from `nowNs`, owing nothing for the pause.
    void setPaused(bool paused, std::int64_t nowNs);
    // One step with the keys held now, paused or not: the stage plays on, or a wait between
    // stages counts down; none once an end that stays is shown.
    void stepOnce();
    // Back to the start of the game: stage 1 with its objects, 3 lives, values at 0, the timer and
    // no end; the time counts from `nowNs`.
    void restart(std::int64_t nowNs);

    // What the events keep, for the host to show beside the screen (rules in eventrunner.h).
    int lives() const { return m_world.events().lives(); }
    // value1 ... value9 by their number.
    int value(int n) const { return m_world.events().value(n); }
    // Hundredths of a second since the stage started or the timer was reset.
    int timer() const { return m_world.events().timer(); }
    // The playing stage's outcome.
    Outcome outcome() const { return m_world.events().outcome(); }
    // The numbered values (1 ... 9) the events of any stage compare, set or add to, in the order
    // the stages and their rows first name them.
    const std::vector<int> &valuesUsed() const { return m_valuesUsed; }
    // Whether any stage has events (and so lives to show).
    bool hasEvents() const { return m_hasEvents; }

    // The camera's view of the world onto `frame`, which gets the screen's size.
    void draw(Image &frame) const;

private:
    // Whether steps still change anything: the stage plays, or a wait goes on.
    bool running() const;
    World stageWorld(std::size_t index) const;
    void startStage(std::size_t index);
    // After a step of the stage: the band its end calls for.
    void noteEnd();

    // The game's pictures and its stages without theirs; empty for a level alone.
    std::vector<std::shared_ptr<const Image>> m_pictures;
    std::vector<LevelData> m_stages;
    std::size_t m_stage = 0;
    World m_world;
    EndBand m_band = EndBand::None;
    int m_bandSteps = 0; // steps the band "level done" has shown
    std::vector<int> m_valuesUsed;
    bool m_hasEvents = false;
    HeldKeys m_held;
    StepClock m_clock;
    Size m_screen;
    bool m_paused = false;
};

} // namespace runtime
