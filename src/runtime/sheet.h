#pragma once

#include "runtime/direction.h"
#include "runtime/image.h"
#include "runtime/leveldata.h"

#include <array>
#include <memory>
#include <vector>

// An active object's animations, made once when play starts: the frames its sequences show and,
// for each direction and kind, the frames in order with their durations.
namespace runtime {

// Where a strip's frames lie: side by side, as high as the strip, of one width.
struct FrameGeometry {
    int width = 0;
    int height = 0;
};

// Frame width = the strip's width / the frame count, rounded to the nearest, ties to even; frame
// height = the strip's height. A count of 0 or less gives width 0.
FrameGeometry frameGeometry(Size strip, int frameCount);

// A frame: a rectangle of a picture it shares ownership of.
struct Frame {
    std::shared_ptr<const Image> image;
    Rect rect;

    ImagePart part() const { return {image.get(), rect}; }
};

struct Sequence {
    std::vector<int> frames;    // indices into Sheet::frames, in playing order
    std::vector<int> durations; // milliseconds, one for each frame, at least 1
    bool isEmpty() const { return frames.empty(); }
};

struct Sheet {
    std::vector<Frame> frames;
    std::array<std::array<Sequence, kindCount>, directionCount> sequences; // [direction][kind]

    const Sequence &sequence(Direction d, AnimationKind k) const { return sequences[std::size_t(d)][std::size_t(k)]; }
};

// The sheet of `data` cut from `strip`. A frame wholly inside the strip shows the strip's own
// pixels; one reaching past it is cut into a picture of its own, white beyond the strip. Frame
// numbers outside 1 to the frame count are left out, durations below 1 ms show for the default.
// A strip whose frames would hold no pixel leaves every sequence empty.
Sheet makeSheet(const SheetData &data, const std::shared_ptr<const Image> &strip);

} // namespace runtime
