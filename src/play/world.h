#pragma once

#include "play/animation.h"
#include "play/keymap.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QSize>

#include <array>
#include <memory>
#include <optional>

// The level while it plays: every placed object in placement order, moved by the held keys and
// animated, one fixed step of 1/60 s at a time. The same keys held at the same steps always give
// the same positions and frames.
namespace play {

constexpr int stepsPerSecond = 60;

// The level's size in pixels: steered objects stay inside it, the camera too.
QSize levelSize();

// How a steered object moves: `speed` 0 to 100 (twice that many pixels a second) and the key
// of each direction by level::Direction (left, right, up, down), -1 for none.
struct Steering {
    int speed = 0;
    std::array<int, 4> keys{-1, -1, -1, -1};
};

// The pixels a steered object moves in one step while `held` keys are held: its direction keys
// that are held, opposite ones cancelling; two perpendicular keys share the speed so that the
// object moves as fast diagonally as straight.
QPointF stepVelocity(const Steering &steering, const HeldKeys &held);

// The top-left corner that keeps a picture of `size` inside the level: on each axis within
// [0, level - size], or at 0 when the picture is larger than the level.
QPointF keptInLevel(QPointF topLeft, QSize size);

struct Actor {
    QImage picture;                    // what the level canvas shows for the object
    std::shared_ptr<const Sheet> sheet; // an active object's animations; null for a picture only
    std::optional<Steering> steering;  // for an object with the movement "8 направлений"
    QPoint start;                       // its position on the level
    QPointF position;
    Animation animation;

    // Where it is drawn: its position rounded to the nearest pixel, ties to even.
    QPoint drawnAt() const;
    // What shows now: the animation's frame, or the picture.
    const QImage &image() const;
};

class World {
public:
    // The actors at their start, facing right at rest.
    explicit World(QList<Actor> actors);

    const QList<Actor> &actors() const { return m_actors; }
    // The first steered actor in placement order, -1 when none is steered.
    int focus() const { return m_focus; }

    // One step of 1/60 s: every steered actor moves by its velocity and stays inside the level;
    // every actor's animation plays on, "enter" asking active objects to attack.
    void step(const HeldKeys &held);
    // Back to the start: positions, facings and animations as the level gives them.
    void restart();

private:
    QList<Actor> m_actors;
    int m_focus = -1;
    int m_attackKey = -1;
};

} // namespace play
