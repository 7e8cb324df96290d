#pragma once

#include "runtime/actor.h"
#include "runtime/eventrunner.h"
#include "runtime/keys.h"
#include "runtime/leveldata.h"
#include "runtime/sheet.h"
#include "runtime/stepclock.h"

#include <memory>
#include <optional>
#include <vector>

// The level while it plays: every object in drawing order, moved by the held keys and animated,
// one fixed step of 1/60 s at a time. The same keys held at the same steps always give the same
// positions and frames.
namespace runtime {

// The pixels a steered object moves in one step while `held` keys are held: its direction keys
// that are held, opposite ones cancelling; two perpendicular keys share the speed so that the
// object moves as fast diagonally as straight.
PointF stepVelocity(const Steering &steering, const HeldKeys &held);

// The top-left corner that keeps a picture of `size` inside a level of `level` pixels: on each
// axis within [0, level - size], or at 0 when the picture is larger than the level.
PointF keptInLevel(PointF topLeft, Size size, Size level);

class World {
public:
    // The actors at their start, facing right at rest, on a level of `size`; `kinds` are the
    // objects that create actions copy, by kind, and `events` the rows run after every step.
    World(std::vector<Actor> actors, Size size, std::vector<Actor> kinds = {}, std::vector<EventRow> events = {});
    // The level's objects with their pictures and sheets, which the world takes over; an index
    // that names no picture or sheet gives the object none.
    explicit World(LevelData level);
    // The same for a stage of a game, whose picture indices name `pictures` (the stage's own
    // `pictures` are left unused); the world shares them.
    World(LevelData level, const std::vector<std::shared_ptr<const Image>> &pictures);

    World(const World &) = delete;
    World &operator=(const World &) = delete;
    World(World &&) = default;
    World &operator=(World &&) = default;

    Size size() const { return m_size; }
    // The live actors, in drawing order.
    const std::vector<Actor> &actors() const { return m_actors; }
    // The player: the first steered actor in drawing order, while it lives; -1 when there is none.
    int focus() const { return m_focus; }
    // The events, their values and the outcome.
    const EventRunner &events() const { return m_events; }

    // One step of 1/60 s: every steered actor moves by its velocity, every actor on a path moves
    // along it, and both stay inside the level; every actor's animation plays on, "enter" asking
    // active objects to attack. Then the event rows run with the keys that went down since the
    // last step (the caller clears them afterwards). Nothing changes once the level ended or the
    // game is over.
    void step(const HeldKeys &held);
    // Back to the start of the game: the objects as the level gives them (positions, facings,
    // animations), lives, values, the timer and the outcome.
    void restart();
    // Lives and values as `previous` left them: a stage after it goes on with them.
    void carryOver(const World &previous) { m_events.carryOver(previous.m_events); }

private:
    void load(LevelData &level, const std::vector<std::shared_ptr<const Image>> &pictures);
    // Finds the player and starts the level.
    void begin();
    // The objects as the level gives them; lives and values stay.
    void startLevel();
    void removeDestroyed();

    std::vector<Actor> m_loaded;
    std::vector<Actor> m_kinds;
    std::vector<Actor> m_actors;
    Size m_size;
    int m_loadedFocus = -1;
    int m_focus = -1;
    EventRunner m_events;
};

} // namespace runtime
