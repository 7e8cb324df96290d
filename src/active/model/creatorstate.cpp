/*
 * Does the same work as the 1-based state, but stores the sequence table in 0-based std::arrays
 * with the Direction value as the middle index. entry() does the bounds check in its const
 * overload, and the non-const overload reuses it. Because the nested arrays have no unused
 * elements, startUp() and sequenceEntries() walk them whole.
 */
#include "active/model/creatorstate.h"

#include "graphics/error.h"
#include "graphics/pictures.h"
#include "graphics/textutil.h"

#include <QCoreApplication>

#include <utility>

namespace active {

namespace {
const QString emptyEntry = QStringLiteral("0");
} // namespace

State &state()
{
    static State current;
    return current;
}

void resetState()
{
    state() = State();
}

void startUp(State &s)
{
    s.direction = Direction::Right;
    // fill() sets every kind entry of every slot and direction to "0"; kindNames stays 1-based and
    // keeps index 0 empty.
    for (auto &slot : s.sequence)
        for (auto &direction : slot)
            direction.fill(emptyEntry);
    s.kindNames[1] = QCoreApplication::translate("CreatorState", "Спокойствие");
    s.kindNames[2] = QCoreApplication::translate("CreatorState", "Перемещение");
    s.kindNames[3] = QCoreApplication::translate("CreatorState", "Атака");
    s.kindNames[4] = QCoreApplication::translate("CreatorState", "Уничтожение");
}

const QString &entry(const State &s, int slot, Direction d, int kind)
{
    if (slot < 1 || slot > slotCount || kind < 1 || kind > kindCount)
        throw gfx::Error(QCoreApplication::translate("CreatorState",
                                                     "No sequence entry for slot %1, direction %2, animation kind %3")
                             .arg(slot)
                             .arg(runtime::fileNumber(d))
                             .arg(kind));
    // The 1-based slot and kind become 0-based: slot 1 and kind 4 read element [0][d][3].
    return s.sequence[size_t(slot - 1)][size_t(d)][size_t(kind - 1)];
}

QString &entry(State &s, int slot, Direction d, int kind)
{
    // Casting away const is valid here because s itself is non-const.
    return const_cast<QString &>(entry(std::as_const(s), slot, d, kind));
}

QStringList sequenceEntries(const State &s)
{
    QStringList entries;
    entries.reserve(slotCount * runtime::directionCount * kindCount);
    // Nested array order gives slot outermost and kind innermost, as the object file expects.
    for (const auto &slot : s.sequence)
        for (const auto &direction : slot)
            for (const QString &kindEntry : direction)
                entries << kindEntry;
    return entries;
}

int entryFrame(const QString &entry)
{
    bool ok = false;
    const double value = gfx::trimmed(entry).toDouble(&ok);
    return ok ? gfx::roundToInt(value) : 0;
}

void loadStrip(State &s, const QString &path)
{
    // Clearing first means that a failed load leaves a null strip rather than the old one.
    s.strip = QImage();
    s.strip = gfx::loadBmp(path);
}

} // namespace active
