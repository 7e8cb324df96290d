#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The active object creator's module state: one instance for the whole run, shared by every
// creator window. A new window resets the direction, the sequence table and the kind names;
// the strip picture stays until the next strip load.
namespace active {

constexpr int slotCount = 6;
constexpr int directionCount = 4;
constexpr int kindCount = 4;

// Directions as the picker and the sequence table number them.
enum Direction { Right = 1, Up = 2, Left = 3, Down = 4 };

struct State {
    int direction = 0;
    // [slot 1..6][direction 1..4][kind 1..4]; index 0 of each dimension is unused. Each entry is
    // the decimal text of a frame number, "0" for an empty entry.
    QString sequence[slotCount + 1][directionCount + 1][kindCount + 1];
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

// The entry for slot s, direction d and kind k (all 1-based); throws gfx::Error for an index
// outside the table.
QString &entry(State &s, int slot, int direction, int kind);

// The 96 entries in the object file's order: slot outermost, kind innermost.
QStringList sequenceEntries(const State &s);

// The frame number an entry stands for: the trimmed text read as a number and rounded to the
// nearest whole number (ties to even); 0 for text that is no number.
int entryFrame(const QString &entry);

// Replaces the strip with a new, empty picture, then reads the file as a BMP into it. On failure
// (gfx::Error) the strip stays empty.
void loadStrip(State &s, const QString &path);

} // namespace active
