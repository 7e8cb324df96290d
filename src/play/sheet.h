#pragma once

#include <QImage>
#include <QList>

#include <array>

namespace mapfiles {
struct Tileset;
}

// An active object's animations, made once when play starts: the frames its sequences show, cut
// from its strip, and for each direction and kind the frames in order with their durations.
namespace play {

struct ActiveObjectFile;

// The directions an object faces and the animation kinds, numbered as the object file numbers
// them less one.
enum class Facing { Right, Up, Left, Down };
enum class Kind { Rest, Movement, Attack, Destruction };

// How long a frame shows when the object's tileset does not say.
constexpr int defaultFrameDuration = 100;

struct Sequence {
    QList<int> frames;    // indices into Sheet::frames, in playing order
    QList<int> durations; // milliseconds, one for each frame, at least 1
    bool isEmpty() const { return frames.isEmpty(); }
};

struct Sheet {
    QImage strip;         // the strip, whose pixels frames wholly inside it show in place
    QList<QImage> frames; // Format_RGB32, opaque
    std::array<std::array<Sequence, 4>, 4> sequences; // [facing][kind]

    const Sequence &sequence(Facing facing, Kind kind) const { return sequences[size_t(facing)][size_t(kind)]; }
};

// How the object's tileset names the tile that animates a sequence: "right.rest" ...
// "down.destruction".
QString sequenceName(Facing facing, Kind kind);

// The sheet of an object: its sequences' frames cut from `strip` as the creator cuts them (frame
// width = the strip's width / the frame count, rounded to the nearest, ties to even; the part of
// a frame beyond the strip is white), each shown for the duration the tileset's animation of that
// sequence gives it, or for 100 ms when there is no tileset, no such animation or no duration for
// that frame. A strip whose frames would hold no pixel leaves every sequence empty.
Sheet makeSheet(const ActiveObjectFile &object, const QImage &strip, const mapfiles::Tileset *tileset);

} // namespace play
