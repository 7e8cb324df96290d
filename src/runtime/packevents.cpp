/*
 * Writes a level's event rows field by field and reads them back in the same order, checking each
 * enum byte against its count and each object-file index against the level's object files. A row
 * is its condition count and conditions, then its action count and actions; every field is written
 * whatever the item's type. The first fault fails the shared Reader, and every loop then stops.
 */
#include "runtime/packevents.h"

#include <string>

namespace runtime::packing {

namespace {

// Byte for an operand with no value name.
constexpr std::uint8_t noName = 0xff;

void writeOperand(Writer &out, const Operand &operand)
{
    out.u8(operand.name ? std::uint8_t(*operand.name) : noName);
    out.i32(operand.number);
}

void writeRow(Writer &out, const EventRow &row)
{
    out.u32(std::uint32_t(row.conditions.size()));
    for (const Condition &c : row.conditions) {
        // Enums go out as single bytes and ints as four; readRow reads them back in this exact
        // order, so the two must change together.
        out.u8(std::uint8_t(c.type));
        out.i32(c.kind);
        out.u8(std::uint8_t(c.key));
        out.u8(std::uint8_t(c.relation));
        writeOperand(out, c.a);
        writeOperand(out, c.b);
        out.i32(c.value);
        out.i32(c.time);
        out.i32(c.zone.left);
        out.i32(c.zone.top);
        out.i32(c.zone.width);
        out.i32(c.zone.height);
    }
    out.u32(std::uint32_t(row.actions.size()));
    for (const Action &a : row.actions) {
        out.u8(std::uint8_t(a.type));
        out.u8(std::uint8_t(a.target));
        out.i32(a.value);
        out.i32(a.kind);
        out.i32(a.at.x);
        out.i32(a.at.y);
    }
}

// An enum's value below `count`.
template <typename Enum>
Enum readEnum(Reader &in, int count, const char *what)
{
    const std::uint8_t value = in.u8();
    // For a key, count is keyCount, 19, so a byte of 19 or more fails.
    if (value >= count)
        in.fail(std::string(what) + " is not known");
    return Enum(value);
}

Operand readOperand(Reader &in)
{
    Operand operand;
    const std::uint8_t name = in.u8();
    // The no-name byte leaves the name empty; any other byte at or above valueNameCount fails.
    if (name != noName && name >= valueNameCount)
        in.fail("a value's name is not known");
    if (name < valueNameCount)
        operand.name = ValueName(name);
    operand.number = in.i32();
    return operand;
}

// The kind an item names: an object file of the level, or -1 for an item that names none.
int readKind(Reader &in, std::size_t kinds, bool named)
{
    const std::int32_t kind = in.i32();
    // An item that names an object file needs an index below kinds; one that names none must carry
    // exactly -1, so a stray 0 fails.
    if (named ? kind >= 0 && std::size_t(kind) < kinds : kind == -1)
        return kind;
    in.fail(named ? "an event names no object file" : "an event names an object file it does not use");
    return -1;
}

EventRow readRow(Reader &in, std::size_t kinds)
{
    EventRow row;
    const std::uint32_t conditions = in.count(largestCount, "conditions");
    for (std::uint32_t i = 0; i < conditions && !in.failed(); ++i) {
        Condition c;
        c.type = readEnum<ConditionType>(in, conditionTypeCount, "a condition");
        // Whether this condition type names an object file decides which check applies.
        c.kind = readKind(in, kinds, namesKind(c.type));
        c.key = readEnum<Key>(in, keyCount, "a key");
        c.relation = readEnum<Relation>(in, relationCount, "a relation");
        c.a = readOperand(in);
        c.b = readOperand(in);
        c.value = in.i32();
        c.time = in.i32();
        c.zone.left = in.i32();
        c.zone.top = in.i32();
        c.zone.width = in.i32();
        c.zone.height = in.i32();
        row.conditions.push_back(c);
    }
    const std::uint32_t actions = in.count(largestCount, "actions");
    for (std::uint32_t i = 0; i < actions && !in.failed(); ++i) {
        Action a;
        a.type = readEnum<ActionType>(in, actionTypeCount, "an action");
        a.target = readEnum<ValueName>(in, valueNameCount, "a value's name");
        // The timer is only read, never a target: an action aimed at it fails.
        if (a.target == ValueName::Timer)
            in.fail("an action changes the timer");
        a.value = in.i32();
        a.kind = readKind(in, kinds, namesKind(a.type));
        a.at.x = in.i32();
        a.at.y = in.i32();
        row.actions.push_back(a);
    }
    return row;
}

} // namespace

void writeRows(Writer &out, const std::vector<EventRow> &rows)
{
    out.u32(std::uint32_t(rows.size()));
    for (const EventRow &row : rows)
        writeRow(out, row);
}

std::vector<EventRow> readRows(Reader &in, std::size_t kinds)
{
    std::vector<EventRow> rows;
    const std::uint32_t count = in.count(largestCount, "event rows");
    for (std::uint32_t i = 0; i < count && !in.failed(); ++i)
        rows.push_back(readRow(in, kinds));
    return rows;
}

} // namespace runtime::packing
