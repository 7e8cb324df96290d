#pragma once

#include <QString>

#include <vector>

// The condition catalogue of the new-event dialog: seven categories, each shown as an icon whose
// pop-up menu lists the category's conditions; choosing one asks its parameters and adds it to
// the row the dialog was opened for.
namespace events {

struct Condition {
    const char *itemName; // the menu item's control name
    QString caption; // in the interface language
    QString type;    // the condition's type as the level file names it; empty for an item that adds nothing
};

struct ConditionCategory {
    const char *iconName; // the icon's control name
    int iconLeft;         // within the group box; every icon stands at top 32
    int pictureNumber;    // the icon is images/event<pictureNumber>.bmp of the working directory
    const char *menuName;
    std::vector<Condition> conditions; // in menu order
};

// Categories 1 to 7 in order, the captions translated at the call.
std::vector<ConditionCategory> conditionCatalogue();

} // namespace events
