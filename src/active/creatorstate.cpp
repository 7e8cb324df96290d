/*
 * Keeps the one creator state of the run in a function-local static: state() hands it out,
 * resetState() overwrites it, and startUp() refills it for each new window. The sequence table is
 * indexed from 1 in every dimension, so every loop and check runs from 1 to its count. entry()
 * checks the indices before it gives out a writable reference, and sequenceEntries() flattens the
 * table for writing.
 */
#include "active/creatorstate.h"

#include "graphics/error.h"
#include "graphics/pictures.h"
#include "graphics/textutil.h"

#include <QCoreApplication>

namespace active {

namespace {
const QString emptyEntry = QStringLiteral("0");
} // namespace

State &state()
{
    // Built on the first call and kept until the program ends, so every caller sees the same
    // object.
    static State current;
    return current;
}

void resetState()
{
    // A default State has direction 0, empty entries and a null strip, which is not what startUp()
    // sets.
    state() = State();
}

void startUp(State &s)
{
    s.direction = Right;
    // The 6 × 4 × 4 loops visit all 96 used entries; index 0 of each dimension stays untouched.
    for (int slot = 1; slot <= slotCount; ++slot)
        for (int direction = 1; direction <= directionCount; ++direction)
            for (int kind = 1; kind <= kindCount; ++kind)
                s.sequence[slot][direction][kind] = emptyEntry;
    s.kindNames[1] = QCoreApplication::translate("CreatorState", "Спокойствие");
    s.kindNames[2] = QCoreApplication::translate("CreatorState", "Перемещение");
    s.kindNames[3] = QCoreApplication::translate("CreatorState", "Атака");
    s.kindNames[4] = QCoreApplication::translate("CreatorState", "Уничтожение");
}

QString &entry(State &s, int slot, int direction, int kind)
{
    // All three indices are checked before indexing, so slot 7 or kind 0 throws instead of
    // reaching past or into the unused row.
    if (slot < 1 || slot > slotCount || direction < 1 || direction > directionCount || kind < 1
        || kind > kindCount)
        throw gfx::Error(QCoreApplication::translate("CreatorState",
                                                     "No sequence entry for slot %1, direction %2, animation kind %3")
                             .arg(slot)
                             .arg(direction)
                             .arg(kind));
    return s.sequence[slot][direction][kind];
}

QStringList sequenceEntries(const State &s)
{
    QStringList entries;
    entries.reserve(slotCount * directionCount * kindCount);
    for (int slot = 1; slot <= slotCount; ++slot)
        for (int direction = 1; direction <= directionCount; ++direction)
            for (int kind = 1; kind <= kindCount; ++kind)
                entries << s.sequence[slot][direction][kind];
    return entries;
}

int entryFrame(const QString &entry)
{
    bool ok = false;
    const double value = gfx::trimmed(entry).toDouble(&ok);
    // For example, " 3 " reads as 3 and "abc" fails to parse and gives 0.
    return ok ? gfx::roundToInt(value) : 0;
}

void loadStrip(State &s, const QString &path)
{
    // Clearing the strip first means that a throwing loadBmp leaves a null strip, not the previous
    // picture.
    s.strip = QImage();
    s.strip = gfx::loadBmp(path);
}

} // namespace active
