#pragma once

#include "level/model/events.h"

#include <QString>

#include <vector>

// The actions the events editor offers under its event-kind buttons 1 to 7: values and the game
// under 1, the level under 3, objects under 4, the player under 6, the timer under 7; kinds 2 and
// 5 have none. A row's cell under kind k shows the row's actions of that kind.
namespace events {

struct ActionChoice {
    const char *itemName; // the menu item's name
    QString caption;      // in the interface language
    QString type;         // as the level file names it
    QString target;       // for "set" and "add": the value changed
    const char *submenu;  // the item's submenu, or null for the kind's menu itself
};

struct ActionSubmenu {
    const char *name;
    QString caption;
};

// The kind's actions in menu order, captions translated at the call; empty for a kind without
// actions.
std::vector<ActionChoice> actionsOfKind(int kind);
// The submenus that the kind's actions name, in menu order.
std::vector<ActionSubmenu> submenusOfKind(int kind);

// The event kind (1 to 7) whose cell shows `action`: set and add on the player's lives and speed
// are the player's (6), on the numbered values 1.
int actionKind(const level::EventItem &action);

// The action's items in `actions` of kind `kind`, in order.
QList<level::EventItem> actionsOfKind(const QList<level::EventItem> &actions, int kind);

} // namespace events
