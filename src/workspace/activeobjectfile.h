#pragma once

#include "runtime/direction.h"

#include <QList>
#include <QString>

#include <array>

// The layout of an active object file, which the creator writes (workspace/objectfiles.h) and
// play reads: "active", the frame count, the main frame, then the 96 sequence entries, slot
// outermost, then direction (right, up, left, down), then animation kind innermost.
namespace ws {

constexpr int slotCount = 6;
constexpr int sequenceEntryCount = slotCount * runtime::directionCount * runtime::kindCount;
constexpr int activeObjectLineCount = 3 + sequenceEntryCount;

// The index among the 96 entries of slot `slot` (from 1), direction `d` and kind `k`.
constexpr int sequenceIndex(int slot, runtime::Direction d, runtime::AnimationKind k)
{
    return (slot - 1) * runtime::directionCount * runtime::kindCount + int(d) * runtime::kindCount + int(k);
}

// The line of that entry in the file, counting lines from 1.
constexpr int sequenceLine(int slot, runtime::Direction d, runtime::AnimationKind k)
{
    return 4 + sequenceIndex(slot, d, k);
}

// What an active object's file holds for a game: the frame count and the sequence table. The
// main frame is not read: the object's picture is that frame.
struct ActiveObjectFile {
    int frameCount = 0;
    // The entries read as frame numbers in the file's order; 0 for an empty entry or text that
    // is no number.
    std::array<int, sequenceEntryCount> entries{};

    int entry(int slot, runtime::Direction d, runtime::AnimationKind k) const
    {
        return entries[size_t(sequenceIndex(slot, d, k))];
    }
    // The frames the sequence of `d` and `k` plays: its entries in slot order that the strip
    // holds (from 1 to the frame count).
    QList<int> sequence(runtime::Direction d, runtime::AnimationKind k) const;
};

// Reads the active object file at `path`. A file that cannot be read, whose first line is not
// "active", that holds fewer than 99 lines or whose frame count is no whole number throws
// gfx::Error naming the file and the reason.
ActiveObjectFile readActiveObjectFile(const QString &path);

} // namespace ws
