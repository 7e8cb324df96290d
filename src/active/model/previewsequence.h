#pragma once

#include "runtime/direction.h"

#include <QImage>
#include <QList>
#include <QtGlobal>

// What a sequence plays and when each of its frames shows: the creator's preview plays it, and
// the object's tileset animates it the same way.
namespace active {

struct State;

// The fastest speed a sequence plays at, in frames per second; faster speeds play at this one.
constexpr int fastestSpeed = 60;

// The speed a sequence plays at: the given frames per second up to the fastest; 0 (hold the first
// frame) for 0 or less.
int playingSpeed(int speed);

// The frame numbers the sequence of `direction` and `kind` plays: its slots' entries in slot order,
// each read as a frame number, keeping those from 1 to the frame count. Empty entries, text that
// is no number and frames the strip does not hold are left out.
QList<int> sequenceFrames(const State &s, runtime::Direction direction, int kind, int frameCount);

// Those frames cut from the strip at 1:1 by the frame geometry, white where a frame reaches past
// the strip. None when the strip is empty or the frame count leaves frames without a pixel.
QList<QImage> framePictures(const QImage &strip, int frameCount, const QList<int> &frames);

// Where a playing sequence is: which of its frames shows, and how far through that frame it is.
// The speed is given at every step, so a new speed applies from that step on; a frame partly
// shown keeps its share when the speed changes.
class Playback {
public:
    // Back to the first frame, just shown.
    void rewind();

    // Plays `elapsedMs` on at `speed` frames per second through a sequence of `length` frames,
    // wrapping round after the last. A speed of 0 or less, or fewer than two frames, holds the
    // first frame.
    void advance(qint64 elapsedMs, int speed, int length);

    // The index of the frame that shows (0 for the first).
    int position() const { return m_position; }

    // Milliseconds, at least 1, until the next frame shows at `speed`; -1 when none ever does at
    // that speed.
    qint64 untilNextFrame(int speed) const;

private:
    int m_position = 0;
    // How far the current frame has shown, in milliseconds times frames per second: a frame
    // ends at 1000.
    qint64 m_progress = 0;
};

} // namespace active
