/*
 * Turns a level's event rows into the core's rows. Each item's type, relation, key and value names
 * become their index in the level model's lists, and each object name becomes its index in
 * `objects`. One Converter per row records whether any lookup failed. The row is built in full
 * either way and is dropped only when something failed.
 */
#include "play/data/eventdata.h"

#include "runtime/keys.h"

#include <optional>

namespace play {

namespace {

// The name's position in the list, cast to the enum; this relies on each list being in the enum's
// order. For example, a name at index 2 gives Enum(2).
template <typename Enum>
std::optional<Enum> indexIn(const QStringList &names, const QString &name)
{
    const qsizetype i = names.indexOf(name);
    return i < 0 ? std::nullopt : std::optional(Enum(i));
}

// The condition types that compare a value using a relation.
bool usesRelation(runtime::ConditionType type)
{
    using T = runtime::ConditionType;
    return type == T::Compare || type == T::ObjectCount || type == T::ZoneCount || type == T::PlayerSpeed
        || type == T::PlayerLives;
}

// Turns items into the core's, remembering whether anything could not be turned.
class Converter {
public:
    explicit Converter(const QStringList &objects) : m_objects(objects) {}

    bool failed() const { return m_failed; }

    runtime::Condition condition(const level::EventItem &item)
    {
        runtime::Condition c;
        c.type = need(indexIn<runtime::ConditionType>(level::conditionTypes(), item.type));
        // Only types for which runtime::namesKind is true read an object name.
        if (runtime::namesKind(c.type))
            c.kind = kind(item.object);
        if (c.type == runtime::ConditionType::KeyPressed || c.type == runtime::ConditionType::KeyDoublePressed)
            c.key = need(runtime::keyForCode(item.key.toStdString()));
        if (usesRelation(c.type))
            c.relation = need(indexIn<runtime::Relation>(level::relations(), item.relation));
        if (c.type == runtime::ConditionType::Compare) {
            c.a = operand(item.a);
            c.b = operand(item.b);
        }
        c.value = item.value;
        c.time = item.time;
        if (c.type == runtime::ConditionType::ZoneCount)
            c.zone = {item.zone.x(), item.zone.y(), item.zone.width(), item.zone.height()};
        return c;
    }

    runtime::Action action(const level::EventItem &item)
    {
        runtime::Action a;
        a.type = need(indexIn<runtime::ActionType>(level::actionTypes(), item.type));
        if (a.type == runtime::ActionType::Set || a.type == runtime::ActionType::Add) {
            a.target = need(indexIn<runtime::ValueName>(level::valueNames(), item.target));
            // A Set or Add on the Timer value marks the row as failed, so a row holding one is
            // dropped.
            if (a.target == runtime::ValueName::Timer)
                m_failed = true;
            a.value = item.value;
        }
        if (runtime::namesKind(a.type))
            a.kind = kind(item.object);
        if (a.type == runtime::ActionType::Create || a.type == runtime::ActionType::MoveTo)
            a.at = {item.at.x(), item.at.y()};
        return a;
    }

private:
    // A missing value marks the row as failed and returns T{}, so that the item can still be
    // built.
    template <typename T>
    T need(std::optional<T> value)
    {
        if (!value)
            m_failed = true;
        return value.value_or(T{});
    }

    int kind(const QString &object)
    {
        const qsizetype i = m_objects.indexOf(object);
        // An empty name fails even when `objects` holds an empty entry. A name that is not found
        // gives kind 0.
        if (object.isEmpty() || i < 0)
            m_failed = true;
        return i < 0 ? 0 : int(i);
    }

    runtime::Operand operand(const level::Operand &operand)
    {
        // An operand without a name is a literal number. An operand with a name refers to a value,
        // and its number is then 0.
        if (operand.name.isEmpty())
            return {std::nullopt, operand.number};
        return {need(indexIn<runtime::ValueName>(level::valueNames(), operand.name)), 0};
    }

    const QStringList &m_objects;
    bool m_failed = false;
};

} // namespace

std::vector<runtime::EventRow> eventData(const level::Events &events, const QStringList &objects)
{
    std::vector<runtime::EventRow> rows;
    for (const level::EventRow &event : events) {
        // A fresh Converter for each row, so that a failure drops only the row it occurs in.
        Converter converter(objects);
        runtime::EventRow row;
        for (const level::EventItem &item : event.conditions)
            row.conditions.push_back(converter.condition(item));
        for (const level::EventItem &item : event.actions)
            row.actions.push_back(converter.action(item));
        if (!converter.failed())
            rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace play
