/*
 * Turns a sheet's description into ready frames by cutting equal-width frames from a strip and
 * building index-and-duration sequences for each direction and animation kind. A frame number used
 * by several sequences is cut once and shared by index. Frames inside the strip share the strip
 * itself; only one reaching past it gets its own white-padded copy.
 */
#include "runtime/sheet.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace runtime {

namespace {

// The frame whose left edge is at `left` in the strip as a picture of its own: the strip's pixels
// where it covers them, white beyond.
Image cutFrame(const Image &strip, FrameGeometry geometry, std::int64_t left)
{
    Image frame(geometry.width, geometry.height, white);
    const std::int64_t from = std::max<std::int64_t>(left, 0);
    const std::int64_t to = std::min<std::int64_t>(left + geometry.width, strip.width);
    if (from >= to)
        return frame;
    const int rows = std::min(geometry.height, strip.height);
    for (int y = 0; y < rows; ++y)
        std::copy(strip.row(y) + from, strip.row(y) + to, frame.row(y) + (from - left));
    return frame;
}

Frame frameOf(const std::shared_ptr<const Image> &strip, FrameGeometry geometry, int number)
{
    // Computed in 64 bits so a large frame number times the width cannot overflow int.
    const std::int64_t left = std::int64_t(number - 1) * geometry.width;
    // E.g. a 100-pixel strip of 6 frames has 17-wide frames; frame 6 starts at 85 and ends at 102,
    // so it is cut: columns 85 to 99 land at 0 to 14, and 15 and 16 stay white.
    if (left + geometry.width <= strip->width && geometry.height <= strip->height)
        return {strip, {int(left), 0, geometry.width, geometry.height}};
    auto own = std::make_shared<const Image>(cutFrame(*strip, geometry, left));
    return {own, {0, 0, geometry.width, geometry.height}};
}

} // namespace

FrameGeometry frameGeometry(Size strip, int frameCount)
{
    if (frameCount <= 0)
        return {0, strip.height};
    return {roundToInt(double(strip.width) / frameCount), strip.height};
}

Sheet makeSheet(const SheetData &data, const std::shared_ptr<const Image> &strip)
{
    Sheet sheet;
    if (!strip || data.frameCount < 1)
        return sheet;
    const FrameGeometry geometry = frameGeometry(strip->size(), data.frameCount);
    // E.g. a 2-pixel strip split into 5 gives width 0, and the sheet stays empty.
    if (geometry.width <= 0 || geometry.height <= 0)
        return sheet;
    std::unordered_map<int, int> indexOf; // frame number -> index into sheet.frames
    for (Direction d : directions)
        for (AnimationKind k : animationKinds) {
            const SequenceData &given = data.sequence(d, k);
            Sequence &sequence = sheet.sequences[std::size_t(d)][std::size_t(k)];
            for (std::size_t i = 0; i < given.frames.size(); ++i) {
                const int number = given.frames[i];
                // Numbers outside 1 to frameCount are dropped, so a sequence may be shorter than
                // given.
                if (number < 1 || number > data.frameCount)
                    continue;
                auto found = indexOf.find(number);
                if (found == indexOf.end()) {
                    // The first use of a number cuts its frame; later uses reuse its index.
                    found = indexOf.emplace(number, int(sheet.frames.size())).first;
                    sheet.frames.push_back(frameOf(strip, geometry, number));
                }
                const int duration = i < given.durations.size() ? given.durations[i] : 0;
                sequence.frames.push_back(found->second);
                sequence.durations.push_back(duration >= 1 ? duration : defaultFrameDuration);
            }
        }
    return sheet;
}

} // namespace runtime
