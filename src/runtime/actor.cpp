/*
 * Lays a path out as corners with running distances so that Route::at turns the pixels an object
 * has travelled into a point, and tells where and what an Actor draws. anchoredAt shifts every
 * corner by one offset, keeping the distances and the length, for an object moved or created
 * elsewhere.
 */
#include "runtime/actor.h"

#include "runtime/stepclock.h"

#include <algorithm>
#include <cmath>

namespace runtime {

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
    // On a path 100 pixels long one way, travelled 130 folds to 70, on the way back; as a loop it
    // gives 30.
    double along = std::fmod(travelled, m_loop ? m_length : 2 * m_length);
    if (along > m_length)
        along = 2 * m_length - along;
    // The segment holding that point: the last corner at or before it.
    const auto next = std::upper_bound(m_distances.begin(), m_distances.end(), along);
    // The max keeps the index at the first corner when no distance lies at or before along.
    const std::size_t i = std::size_t(std::max<std::ptrdiff_t>(next - m_distances.begin() - 1, 0));
    // At the very end of the path the index is the last corner, which has no segment after it.
    if (i + 1 >= m_corners.size())
        return m_corners.back();
    const double segment = m_distances[i + 1] - m_distances[i];
    // The share is zero for two corners on one spot, so there is no division by zero.
    const double share = segment > 0 ? (along - m_distances[i]) / segment : 0;
    const PointF from = m_corners[i], to = m_corners[i + 1];
    return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}

Route Route::anchoredAt(Point start) const
{
    Route moved = *this;
    const double dx = start.x - m_corners.front().x, dy = start.y - m_corners.front().y;
    for (PointF &corner : moved.m_corners)
        corner = {corner.x + dx, corner.y + dy};
    return moved;
}

Point Actor::drawnAt() const
{
    return {roundToInt(position.x), roundToInt(position.y)};
}

Rect Actor::drawnRect() const
{
    const Point at = drawnAt();
    const Size extent = size();
    return {at.x, at.y, extent.width, extent.height};
}

ImagePart Actor::image() const
{
    const ImagePart frame = animation.part();
    if (frame.image)
        return frame;
    return picture ? wholeOf(*picture) : ImagePart{};
}

} // namespace runtime
