#pragma once

#include "events/objectchooser.h"
#include "level/model/events.h"

#include <optional>

class QWidget;

// Asks a condition's or an action's parameters with the dialogs that hold them, each shown
// modally over `parent` in turn: the object chooser, a zone or a position, the comparison dialog,
// the key chooser, the timer dialog, a value. Any dialog cancelled or closed gives none.
namespace events {

// A condition of `type` (as the level file names it) with its parameters. Throws gfx::Error,
// before any dialog, when the condition names an object and the level holds none.
std::optional<level::EventItem> askCondition(const QString &type, const QList<ObjectOption> &objects,
                                             QWidget *parent);

// An action of `type` on `target` (for "set" and "add") with its parameters; the same refusal.
std::optional<level::EventItem> askAction(const QString &type, const QString &target,
                                          const QList<ObjectOption> &objects, QWidget *parent);

} // namespace events
