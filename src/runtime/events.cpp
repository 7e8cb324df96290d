/*
 * Answers questions about event rows: whether two numbers stand in a relation, whether a condition
 * or action type names an object kind, and which numbered values the rows compare, set or add to,
 * ascending and each once.
 */
#include "runtime/events.h"

#include <algorithm>

namespace runtime {

bool holds(Relation relation, int a, int b)
{
    switch (relation) {
    case Relation::Equal:
        return a == b;
    case Relation::NotEqual:
        return a != b;
    case Relation::Greater:
        return a > b;
    case Relation::GreaterOrEqual:
        return a >= b;
    case Relation::Less:
        return a < b;
    case Relation::LessOrEqual:
        return a <= b;
    }
    // Reached only for a value outside the six named relations, which then holds for no pair.
    return false;
}

bool namesKind(ConditionType type)
{
    return type == ConditionType::ObjectCount || type == ConditionType::ZoneCount || type == ConditionType::Touches;
}

bool namesKind(ActionType type)
{
    return type == ActionType::Destroy || type == ActionType::Create || type == ActionType::MoveTo;
}

std::vector<int> valuesUsed(const std::vector<EventRow> &events)
{
    std::vector<int> used;
    const auto note = [&](ValueName name) {
        // Value1 ... Value9 follow Lives, PlayerSpeed and Timer, so only numbered names pass;
        // Value3 gives 5 - 3 + 1 = 3.
        if (name >= ValueName::Value1)
            used.push_back(int(name) - int(ValueName::Value1) + 1);
    };
    for (const EventRow &row : events) {
        for (const Condition &condition : row.conditions)
            if (condition.type == ConditionType::Compare) {
                if (condition.a.name)
                    note(*condition.a.name);
                if (condition.b.name)
                    note(*condition.b.name);
            }
        for (const Action &action : row.actions)
            if (action.type == ActionType::Set || action.type == ActionType::Add)
                note(action.target);
    }
    std::sort(used.begin(), used.end());
    // Sorting puts duplicates side by side for unique: {4, 2, 4} becomes {2, 4}.
    used.erase(std::unique(used.begin(), used.end()), used.end());
    return used;
}

} // namespace runtime
