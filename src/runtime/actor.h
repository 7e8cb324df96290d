#pragma once

#include "runtime/animation.h"
#include "runtime/image.h"
#include "runtime/leveldata.h"
#include "runtime/sheet.h"

#include <memory>
#include <optional>
#include <vector>

// One object of the level while it plays, and the path it may move along.
namespace runtime {

// A path laid out for moving along it: its corners from the object's start, and how far along
// the way each lies.
class Route {
public:
    Route(const PathData &path, Point start);

    // Where the object is after `travelled` pixels along its path: going back the same way after
    // the last corner, or on to the start and round again.
    PointF at(double travelled) const;
    // The same path laid out from `start` instead.
    Route anchoredAt(Point start) const;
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
    int kind = -1;                         // its object file, as LevelData::kinds numbers them
    bool alive = true;                     // false once an event destroyed it

    // The picture's size, by which the object stays inside the level and the camera centres it.
    Size size() const { return picture ? picture->size() : Size{}; }
    // Where it is drawn: its position rounded to the nearest pixel, ties to even.
    Point drawnAt() const;
    // The rectangle it is drawn in.
    Rect drawnRect() const;
    // What shows now: the animation's frame, or the picture.
    ImagePart image() const;
};

} // namespace runtime
