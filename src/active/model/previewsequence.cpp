#include "active/model/previewsequence.h"

#include "active/model/creatorstate.h"
#include "active/model/framegeometry.h"

#include <algorithm>

namespace active {

namespace {
// A frame's share of time in Playback's units: milliseconds times frames per second.
constexpr qint64 wholeFrame = 1000;
} // namespace

int playingSpeed(int speed)
{
    return std::clamp(speed, 0, fastestSpeed);
}

QList<int> sequenceFrames(const State &s, runtime::Direction direction, int kind, int frameCount)
{
    QList<int> frames;
    if (kind < 1 || kind > kindCount)
        return frames;
    for (int slot = 1; slot <= slotCount; ++slot) {
        const int frame = entryFrame(entry(s, slot, direction, kind));
        if (frame >= 1 && frame <= frameCount)
            frames << frame;
    }
    return frames;
}

QList<QImage> framePictures(const QImage &strip, int frameCount, const QList<int> &frames)
{
    QList<QImage> pictures;
    // Every listed frame is at least 1 and at most the count, so the count is at least 1 here.
    if (frames.isEmpty() || strip.isNull() || strip.width() <= 0 || strip.height() <= 0)
        return pictures;
    const FrameGeometry geometry = frameGeometry(strip.size(), frameCount);
    if (geometry.width <= 0)
        return pictures;
    pictures.reserve(frames.size());
    for (int frame : frames)
        pictures << cutFrame(strip, geometry, frame);
    return pictures;
}

void Playback::rewind()
{
    m_position = 0;
    m_progress = 0;
}

void Playback::advance(qint64 elapsedMs, int speed, int length)
{
    const int fps = playingSpeed(speed);
    if (fps == 0 || length < 2) {
        rewind();
        return;
    }
    if (elapsedMs <= 0)
        return;
    // Whole rounds through the sequence change nothing; leaving them out keeps any time span
    // within range.
    m_progress += elapsedMs % (length * wholeFrame) * fps;
    m_position = int((m_position + m_progress / wholeFrame) % length);
    m_progress %= wholeFrame;
}

qint64 Playback::untilNextFrame(int speed) const
{
    const int fps = playingSpeed(speed);
    if (fps == 0)
        return -1;
    return std::max<qint64>(1, (wholeFrame - m_progress + fps - 1) / fps);
}

} // namespace active
