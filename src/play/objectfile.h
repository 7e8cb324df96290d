#pragma once

#include <QList>
#include <QString>

#include <array>

// What an active object's file holds for a game: the frame count and the sequence table (lines 2
// and 4 to 99 of the file). The main frame is not read: the object's picture is that frame.
namespace play {

constexpr int slotCount = 6;
constexpr int directionCount = 4; // 1 right, 2 up, 3 left, 4 down
constexpr int kindCount = 4;      // 1 rest, 2 movement, 3 attack, 4 destruction

struct ActiveObjectFile {
    int frameCount = 0;
    // The entries read as frame numbers in the file's order (slot outermost, kind innermost);
    // 0 for an empty entry or text that is no number.
    std::array<int, slotCount * directionCount * kindCount> entries{};

    // The entry of slot s, direction d and kind k (all 1-based).
    int entry(int slot, int direction, int kind) const;
    // The frames the sequence of `direction` and `kind` plays: its entries in slot order that
    // the strip holds (from 1 to the frame count).
    QList<int> sequence(int direction, int kind) const;
};

// Reads the active object file at `path`. A file that cannot be read, whose first line is not
// "active", that holds fewer than 99 lines or whose frame count is no whole number throws
// gfx::Error naming the file and the reason.
ActiveObjectFile readActiveObjectFile(const QString &path);

} // namespace play
