#pragma once

#include "level/model/events.h"
#include "runtime/events.h"

#include <QStringList>

#include <vector>

// A level's events as the game core takes them: type, key, relation and value names turned into
// the core's numbers (the level model lists each in the order of the core's enums), object names
// into the index of their object file among `objects`.
namespace play {

// The rows of `events` in order. A row that holds an item the core cannot take (an unknown type,
// key, relation or value name, or an object that is not among `objects`) is left out whole: the
// level reader refuses such items, so only a level changed after reading can hold one.
std::vector<runtime::EventRow> eventData(const level::Events &events, const QStringList &objects);

} // namespace play
