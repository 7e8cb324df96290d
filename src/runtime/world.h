#pragma once

#include "runtime/animation.h"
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

// A path laid out for moving along it: its corners from the object's start, and how far along
// the way each lies.
class Route {
public:
    Route(const PathData &path, Point start);

    // Where the object is after `travelled` pixels along its path: going back the same way after
    // the last corner, or on to the start and round again.
    PointF at(double travelled) const;
    // The pixels it travels in one step.
    double perStep() const { return m_perStep; }

private:
    std::vector<PointF> m_corners;
    std::vector<double> m_distances; // from the start to each corner
    double m_length = 0;             // of one way there, or of one round
    bool m_loop = false;
    double m_perStep = 0;
};

struct Actor {
    std::shared_ptr<const Image> picture;  // what the level canvas shows for the object
    std::shared_ptr<const Sheet> sheet;    // an active object's animations; null for a picture only
    std::optional<Steering> steering;      // for an object steered by keys
    std::shared_ptr<const Route> route;    // for an object moving along a path
    Point start;                           // its position on the level
    std::optional<Pixel> transparent;      // the colour its pictures do not draw
    PointF position;
    double travelled = 0;                  // along its route
    Animation animation;

    // The picture's size, by which the object stays inside the level and the camera centres it.
    Size size() const { return picture ? picture->size() : Size{}; }
    // Where it is drawn: its position rounded to the nearest pixel, ties to even.
    Point drawnAt() const;
    // What shows now: the animation's frame, or the picture.
    ImagePart image() const;
};

class World {
public:
    // The actors at their start, facing right at rest, on a level of `size`.
    World(std::vector<Actor> actors, Size size);
    // The level's objects with their pictures and sheets, which the world takes over; an index
    // that names no picture or sheet gives the object none.
    explicit World(LevelData level);

    World(const World &) = delete;
    World &operator=(const World &) = delete;
    World(World &&) = default;
    World &operator=(World &&) = default;

    Size size() const { return m_size; }
    const std::vector<Actor> &actors() const { return m_actors; }
    // The first steered actor in drawing order, -1 when none is steered.
    int focus() const { return m_focus; }

    // One step of 1/60 s: every steered actor moves by its velocity, every actor on a path moves
    // along it, and both stay inside the level; every actor's animation plays on, "enter" asking
    // active objects to attack.
    void step(const HeldKeys &held);
    // Back to the start: positions, facings and animations as the level gives them.
    void restart();

private:
    std::vector<Actor> m_actors;
    Size m_size;
    int m_focus = -1;
};

} // namespace runtime
