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

Route::Route(const PathData &path, Point start)
    : m_loop(path.mode == PathData::Mode::Loop),
      m_perStep(2.0 * std::clamp(path.speed, 0, PathData::maxSpeed) / stepsPerSecond)
{
    m_corners.push_back({double(start.x), double(start.y)});
    for (const Point &offset : path.points)
        m_corners.push_back({double(start.x) + offset.x, double(start.y) + offset.y});
    if (m_loop)
        m_corners.push_back(m_corners.front());
    m_distances.push_back(0);
    for (std::size_t i = 1; i < m_corners.size(); ++i) {
        const double dx = m_corners[i].x - m_corners[i - 1].x, dy = m_corners[i].y - m_corners[i - 1].y;
        m_distances.push_back(m_distances.back() + std::sqrt(dx * dx + dy * dy));
    }
    m_length = m_distances.back();
}

PointF Route::at(double travelled) const
{
    if (m_length <= 0)
        return m_corners.front();
    double along = std::fmod(travelled, m_loop ? m_length : 2 * m_length);
    if (along > m_length)
        along = 2 * m_length - along;
    // The segment holding that point: the last corner at or before it.
    const auto next = std::upper_bound(m_distances.begin(), m_distances.end(), along);
    const std::size_t i = std::size_t(std::max<std::ptrdiff_t>(next - m_distances.begin() - 1, 0));
    if (i + 1 >= m_corners.size())
        return m_corners.back();
    const double segment = m_distances[i + 1] - m_distances[i];
    const double share = segment > 0 ? (along - m_distances[i]) / segment : 0;
    const PointF from = m_corners[i], to = m_corners[i + 1];
    return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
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
        if (object.path && !object.steering)
            actor.route = std::make_shared<const Route>(*object.path, object.start);
        actor.start = object.start;
        actor.transparent = object.transparent;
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
        } else if (actor.route) {
            const PointF before = actor.route->at(actor.travelled);
            actor.travelled += actor.route->perStep();
            const PointF after = actor.route->at(actor.travelled);
            velocity = {after.x - before.x, after.y - before.y};
            if (!velocity.isZero())
                actor.position = keptInLevel(after, actor.size(), m_size);
        }
        actor.animation.step(velocity, attack);
    }
}

void World::restart()
{
    for (Actor &actor : m_actors) {
        actor.position = {double(actor.start.x), double(actor.start.y)};
        actor.travelled = 0;
        actor.animation = Animation(actor.sheet.get());
    }
}

} // namespace runtime
