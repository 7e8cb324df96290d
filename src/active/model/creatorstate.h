#pragma once

#include "runtime/direction.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>

// The active object creator's module state: one instance for the whole run, shared by every
// creator window. A new window resets the direction, the sequence table and the kind names;
// the strip picture stays until the next strip load.
namespace active {

constexpr int slotCount = 6;
constexpr int kindCount = runtime::kindCount;

using runtime::Direction;

struct State {
    Direction direction = Direction::Right;
    // [slot][direction][kind], reached through entry(). Each entry is the decimal text of a frame
    // number, "0" for an empty entry.
    std::array<std::array<std::array<QString, kindCount>, runtime::directionCount>, slotCount> sequence;
    QString kindNames[kindCount + 1]; // as shown, in the interface language
    // The frame strip every frame is cut from; null before the first load, and empty after a
    // load that failed.
    QImage strip;
};

// The one state of the run.
State &state();
// Back to the start-of-run values; for start-up and tests only.
void resetState();

// What a new creator window does to the state: direction right, every entry "0", the four kind
// names translated anew. The strip is left alone.
void startUp(State &s);

// The entry for slot `slot` (1 to 6), direction `d` and kind `kind` (1 to 4); throws gfx::Error
// for a slot or kind outside the table.
QString &entry(State &s, int slot, Direction d, int kind);
const QString &entry(const State &s, int slot, Direction d, int kind);

// The 96 entries in the object file's order: slot outermost, kind innermost.
QStringList sequenceEntries(const State &s);

// The frame number an entry stands for: the trimmed text read as a number and rounded to the
// nearest whole number (ties to even); 0 for text that is no number.
int entryFrame(const QString &entry);

// Replaces the strip with a new, empty picture, then reads the file as a BMP into it. On failure
// (gfx::Error) the strip stays empty.
void loadStrip(State &s, const QString &path);

} // namespace active
