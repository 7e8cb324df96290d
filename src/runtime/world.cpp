/*
 * Keeps a level playing at fixed steps: the constructors turn level data into template actors and
 * kind templates, and begin() picks the first steered template as the player and copies the
 * templates into the live actors. Each step() moves steered actors by the held keys and route
 * actors along their paths, and plays their animations. It then runs the event rows over the live
 * actors, removes the destroyed ones and, if the events asked, copies the templates in again.
 * Lives and values stay with the event runner across those copies.
 */
#include "runtime/world.h"

#include <algorithm>
#include <cmath>

namespace runtime {

namespace {

double keptOnAxis(double at, int size, int level)
{
    // A picture larger than the level is pinned at 0, since std::clamp needs low ≤ high; otherwise
    // at 700 with size 32 on a level of 640 gives 608.
    if (size > level)
        return 0;
    return std::clamp(at, 0.0, double(level - size));
}

// 1 / the square root of 2, as the C library's M_SQRT1_2 gives it.
constexpr double halfSquareRootOfTwo = 0.70710678118654752440;

} // namespace

PointF stepVelocity(const Steering &steering, const HeldKeys &held)
{
    const auto isHeld = [&](Direction d) { return held.isHeld(steering.key(d)); };
    const int x = int(isHeld(Direction::Right)) - int(isHeld(Direction::Left));
    const int y = int(isHeld(Direction::Down)) - int(isHeld(Direction::Up));
    if (steering.speed == 0 || (x == 0 && y == 0))
        return {0, 0};
    // Speed 50 gives 2 × 50 / 60 ≈ 1.67 pixels per step; diagonally each axis gets 1.67 × 0.7071 ≈
    // 1.18, so the step length stays 1.67. Speeds outside [0, maxSpeed] are clamped first.
    const double perStep = 2.0 * std::clamp(steering.speed, 0, Steering::maxSpeed) / stepsPerSecond;
    const double along = x != 0 && y != 0 ? perStep * halfSquareRootOfTwo : perStep;
    return {x * along, y * along};
}

PointF keptInLevel(PointF topLeft, Size size, Size level)
{
    return {keptOnAxis(topLeft.x, size.width, level.width), keptOnAxis(topLeft.y, size.height, level.height)};
}

World::World(std::vector<Actor> actors, Size size, std::vector<Actor> kinds, std::vector<EventRow> events)
    : m_loaded(std::move(actors)), m_kinds(std::move(kinds)), m_size(size), m_events(std::move(events))
{
    begin();
}

namespace {

class ActorMaker {
public:
    ActorMaker(const LevelData &level, const std::vector<std::shared_ptr<const Image>> &pictures)
        : m_pictures(pictures)
    {
        m_sheets.reserve(level.sheets.size());
        for (const SheetData &sheet : level.sheets)
            m_sheets.push_back(std::make_shared<const Sheet>(makeSheet(sheet, picture(sheet.strip))));
    }

    Actor make(const ObjectData &object) const
    {
        Actor actor;
        actor.picture = picture(object.picture);
        if (object.sheet >= 0 && std::size_t(object.sheet) < m_sheets.size())
            actor.sheet = m_sheets[std::size_t(object.sheet)];
        actor.steering = object.steering;
        // Steering wins over a path: only an unsteered object gets a route, anchored at its start.
        if (object.path && !object.steering)
            actor.route = std::make_shared<const Route>(*object.path, object.start);
        actor.start = object.start;
        actor.transparent = object.transparent;
        actor.kind = object.kind;
        return actor;
    }

    std::vector<Actor> make(const std::vector<ObjectData> &objects) const
    {
        std::vector<Actor> actors;
        actors.reserve(objects.size());
        for (const ObjectData &object : objects)
            actors.push_back(make(object));
        return actors;
    }

private:
    std::shared_ptr<const Image> picture(int index) const
    {
        return index >= 0 && std::size_t(index) < m_pictures.size() ? m_pictures[std::size_t(index)] : nullptr;
    }

    std::vector<std::shared_ptr<const Image>> m_pictures;
    std::vector<std::shared_ptr<const Sheet>> m_sheets;
};

} // namespace

World::World(LevelData level)
{
    std::vector<std::shared_ptr<const Image>> pictures;
    pictures.reserve(level.pictures.size());
    for (Image &picture : level.pictures)
        pictures.push_back(std::make_shared<const Image>(std::move(picture)));
    load(level, pictures);
}

World::World(LevelData level, const std::vector<std::shared_ptr<const Image>> &pictures)
{
    load(level, pictures);
}

void World::load(LevelData &level, const std::vector<std::shared_ptr<const Image>> &pictures)
{
    m_size = level.size;
    m_events = EventRunner(std::move(level.events));
    const ActorMaker maker(level, pictures);
    m_loaded = maker.make(level.objects);
    m_kinds = maker.make(level.kinds);
    // Kind templates lose their steering and take their index as kind, so copies made from them do
    // not follow the keys.
    for (std::size_t k = 0; k < m_kinds.size(); ++k) {
        m_kinds[k].steering.reset();
        m_kinds[k].kind = int(k);
    }
    begin();
}

void World::begin()
{
    // The loop condition stops at the first steered actor, so later steered actors are never the
    // player.
    for (std::size_t i = 0; i < m_loaded.size() && m_loadedFocus < 0; ++i)
        if (m_loaded[i].steering)
            m_loadedFocus = int(i);
    startLevel();
}

void World::step(const HeldKeys &held)
{
    if (m_events.outcome() != Outcome::Playing)
        return;
    const bool attack = held.isHeld(Key::Enter);
    for (Actor &actor : m_actors) {
        PointF velocity;
        if (actor.steering) {
            velocity = stepVelocity(*actor.steering, held);
            if (!velocity.isZero())
                actor.position = keptInLevel(actor.position + velocity, actor.size(), m_size);
        } else if (actor.route) {
            // The velocity is the difference of two route samples, so the animation sees the
            // path's direction; travelled keeps counting even when the clamp moves the actor, so
            // the level edges do not bend the route.
            const PointF before = actor.route->at(actor.travelled);
            actor.travelled += actor.route->perStep();
            const PointF after = actor.route->at(actor.travelled);
            velocity = {after.x - before.x, after.y - before.y};
            if (!velocity.isZero())
                actor.position = keptInLevel(after, actor.size(), m_size);
        }
        actor.animation.step(velocity, attack);
    }
    // Events run after every actor has moved, and destroyed actors are removed only after the
    // events have run; a true result asks for the level to restart.
    const bool restartLevel = m_events.step({m_actors, m_kinds, m_focus}, held.pressed());
    removeDestroyed();
    if (restartLevel) {
        startLevel();
        m_events.levelRestarted();
    }
}

void World::removeDestroyed()
{
    // Remapped before the erase shifts indices: a living player at 5 with actors 1 and 3 dead
    // becomes 3; a dead player leaves focus at -1.
    if (m_focus >= 0)
        m_focus = m_actors[std::size_t(m_focus)].alive
                      ? int(std::count_if(m_actors.begin(), m_actors.begin() + m_focus, [](const Actor &a) { return a.alive; }))
                      : -1;
    std::erase_if(m_actors, [](const Actor &a) { return !a.alive; });
}

void World::startLevel()
{
    // The live actors are fresh copies of the templates, so actors created or destroyed in play
    // are undone.
    m_actors = m_loaded;
    m_focus = m_loadedFocus;
    for (Actor &actor : m_actors) {
        actor.position = {double(actor.start.x), double(actor.start.y)};
        actor.travelled = 0;
        actor.animation = Animation(actor.sheet.get());
    }
}

void World::restart()
{
    startLevel();
    // The restart asked for by the events in step() calls levelRestarted() rather than reset(), so
    // only this path also clears the event state.
    m_events.reset();
}

} // namespace runtime
