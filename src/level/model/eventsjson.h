#pragma once

#include "graphics/error.h"
#include "level/model/events.h"

#include <QString>
#include <QStringList>

// A level's events as the map property "events" holds them: a JSON array of rows
// {"conditions": [...], "actions": [...]}, each item {"type": id, ...parameters}.
namespace level {

// The property's text, compact, items' parameters in a fixed order.
QString eventsJson(const Events &events);

// Reads the property's text. `objects` are the names of the level's object files (without
// ".bvt"), which items may name. Anything else than what eventsJson writes is refused: text that
// is no JSON array, a row without conditions, an unknown type, a missing, unknown or wrong
// parameter, an object the level does not hold, an unknown key or value name. The refusal throws
// gfx::Error naming `path`, the property's line and column `at`, the row's number and the reason.
Events readEvents(const QString &json, const QStringList &objects, const QString &path, gfx::FilePosition at);

} // namespace level
