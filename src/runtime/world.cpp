#include "runtime/world.h"

#include <algorithm>
#include <cmath>

namespace runtime {

namespace {

double keptOnAxis(double at, int size, int level)
{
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
    const double perStep = 2.0 * std::clamp(steering.speed, 0, Steering::maxSpeed) / stepsPerSecond;
    const double along = x != 0 && y != 0 ? perStep * halfSquareRootOfTwo : perStep;
    return {x * along, y * along};
}

PointF keptInLevel(PointF topLeft, Size size, Size level)
{
    return {keptOnAxis(topLeft.x, size.width, level.width), keptOnAxis(topLeft.y, size.height, level.height)};
}

Point Actor::drawnAt() const
{
    return {roundToInt(position.x), roundToInt(position.y)};
}

ImagePart Actor::image() const
{
    const ImagePart frame = animation.part();
    if (frame.image)
        return frame;
    return picture ? wholeOf(*picture) : ImagePart{};
}

World::World(std::vector<Actor> actors, Size size) : m_actors(std::move(actors)), m_size(size)
{
    for (std::size_t i = 0; i < m_actors.size() && m_focus < 0; ++i)
        if (m_actors[i].steering)
            m_focus = int(i);
    restart();
}

namespace {

std::vector<Actor> actorsOf(LevelData &level)
{
    std::vector<std::shared_ptr<const Image>> pictures;
    pictures.reserve(level.pictures.size());
    for (Image &picture : level.pictures)
        pictures.push_back(std::make_shared<const Image>(std::move(picture)));
    const auto picture = [&](int index) {
        return index >= 0 && std::size_t(index) < pictures.size() ? pictures[std::size_t(index)] : nullptr;
    };
    std::vector<std::shared_ptr<const Sheet>> sheets;
    sheets.reserve(level.sheets.size());
    for (const SheetData &sheet : level.sheets)
        sheets.push_back(std::make_shared<const Sheet>(makeSheet(sheet, picture(sheet.strip))));

    std::vector<Actor> actors;
    actors.reserve(level.objects.size());
    for (const ObjectData &object : level.objects) {
        Actor actor;
        actor.picture = picture(object.picture);
        if (object.sheet >= 0 && std::size_t(object.sheet) < sheets.size())
            actor.sheet = sheets[std::size_t(object.sheet)];
        actor.steering = object.steering;
        actor.start = object.start;
        actors.push_back(std::move(actor));
    }
    return actors;
}

} // namespace

World::World(LevelData level) : World(actorsOf(level), level.size)
{
}

void World::step(const HeldKeys &held)
{
    const bool attack = held.isHeld(Key::Enter);
    for (Actor &actor : m_actors) {
        PointF velocity;
        if (actor.steering) {
            velocity = stepVelocity(*actor.steering, held);
            if (!velocity.isZero())
                actor.position = keptInLevel(actor.position + velocity, actor.size(), m_size);
        }
        actor.animation.step(velocity, attack);
    }
}

void World::restart()
{
    for (Actor &actor : m_actors) {
        actor.position = {double(actor.start.x), double(actor.start.y)};
        actor.animation = Animation(actor.sheet.get());
    }
}

} // namespace runtime
