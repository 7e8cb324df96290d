/*
 * Lists the actions the events editor offers for each event kind, and sorts the actions already in
 * a level back into those kinds. The parameterless menu data comes from actionsOfKind(int) and
 * submenusOfKind. Kind 1 links them through the setValues and addValues names, which serve both as
 * each item's submenu field and as the submenu names. actionKind is the reverse mapping, from a
 * level item's type and target to a kind. The list overload uses it to pick a row's actions for
 * one cell.
 */
#include "events/actioncatalogue.h"

#include <QCoreApplication>

namespace events {

namespace {
// These two names must stay equal in each choice's submenu field and in submenusOfKind, or the
// kind-1 items lose their submenus.
const char *const setValues = "mnSetValue";
const char *const addValues = "mnAddValue";

// The item names of "set" and "add" on value1 ... value9.
const char *const setValueItems[] = {"actSetValue1", "actSetValue2", "actSetValue3", "actSetValue4", "actSetValue5",
                                     "actSetValue6", "actSetValue7", "actSetValue8", "actSetValue9"};
// Indexed by n - 1 for n from 1 to 9, in step with setValueItems.
const char *const addValueItems[] = {"actAddValue1", "actAddValue2", "actAddValue3", "actAddValue4", "actAddValue5",
                                     "actAddValue6", "actAddValue7", "actAddValue8", "actAddValue9"};
} // namespace

std::vector<ActionChoice> actionsOfKind(int kind)
{
    const QString set = QStringLiteral("set"), add = QStringLiteral("add");
    switch (kind) {
    case 1: {
        std::vector<ActionChoice> choices;
        // Kind 1 gives 19 choices in order: nine "set" items, then nine "add" items, then game
        // over. Each caption is the value's caption followed by "...".
        for (int n = 1; n <= 9; ++n)
            choices.push_back({setValueItems[n - 1], level::valueCaption(QStringLiteral("value%1").arg(n)) + QStringLiteral("..."),
                               set, QStringLiteral("value%1").arg(n), setValues});
        for (int n = 1; n <= 9; ++n)
            choices.push_back({addValueItems[n - 1], level::valueCaption(QStringLiteral("value%1").arg(n)) + QStringLiteral("..."),
                               add, QStringLiteral("value%1").arg(n), addValues});
        // A null submenu puts game over directly in the kind's menu rather than under either
        // submenu.
        choices.push_back({"actGameOver", QCoreApplication::translate("ActionCatalogue", "Закончить игру"), QStringLiteral("game-over"), QString(), nullptr});
        return choices;
    }
    case 3:
        return {{"actEndLevel", QCoreApplication::translate("ActionCatalogue", "Закончить уровень"), QStringLiteral("end-level"), QString(), nullptr},
                {"actRestartLevel", QCoreApplication::translate("ActionCatalogue", "Начать уровень заново"), QStringLiteral("restart-level"), QString(), nullptr}};
    case 4:
        return {{"actDestroy", QCoreApplication::translate("ActionCatalogue", "Уничтожить объект..."), QStringLiteral("destroy"), QString(), nullptr},
                {"actCreate", QCoreApplication::translate("ActionCatalogue", "Создать объект..."), QStringLiteral("create"), QString(), nullptr},
                {"actMoveTo", QCoreApplication::translate("ActionCatalogue", "Переместить объект..."), QStringLiteral("move-to"), QString(), nullptr}};
    case 6:
        return {{"actSetLives", QCoreApplication::translate("ActionCatalogue", "Установить число жизней..."), set, QStringLiteral("lives"), nullptr},
                {"actAddLives", QCoreApplication::translate("ActionCatalogue", "Прибавить к числу жизней..."), add, QStringLiteral("lives"), nullptr},
                {"actSetPlayerSpeed", QCoreApplication::translate("ActionCatalogue", "Установить скорость игрока..."), set, QStringLiteral("player-speed"), nullptr},
                {"actAddPlayerSpeed", QCoreApplication::translate("ActionCatalogue", "Прибавить к скорости игрока..."), add, QStringLiteral("player-speed"), nullptr}};
    case 7:
        return {{"actResetTimer", QCoreApplication::translate("ActionCatalogue", "Сбросить таймер"), QStringLiteral("reset-timer"), QString(), nullptr}};
    // Kinds 2 and 5, and any number outside 1 to 7, have no actions.
    default:
        return {};
    }
}

std::vector<ActionSubmenu> submenusOfKind(int kind)
{
    // Only kind 1 groups its actions into submenus.
    if (kind != 1)
        return {};
    return {{setValues, QCoreApplication::translate("ActionCatalogue", "Установить значение")}, {addValues, QCoreApplication::translate("ActionCatalogue", "Прибавить к значению")}};
}

int actionKind(const level::EventItem &action)
{
    const QString &type = action.type;
    if (type == QLatin1String("set") || type == QLatin1String("add"))
        return action.target == QLatin1String("lives") || action.target == QLatin1String("player-speed") ? 6 : 1;
    if (type == QLatin1String("end-level") || type == QLatin1String("restart-level"))
        return 3;
    if (type == QLatin1String("destroy") || type == QLatin1String("create") || type == QLatin1String("move-to"))
        return 4;
    if (type == QLatin1String("reset-timer"))
        return 7;
    // Any type not named above falls under kind 1, among them "game-over".
    return 1;
}

QList<level::EventItem> actionsOfKind(const QList<level::EventItem> &actions, int kind)
{
    QList<level::EventItem> of;
    for (const level::EventItem &action : actions)
        if (actionKind(action) == kind)
            of << action;
    return of;
}

} // namespace events
