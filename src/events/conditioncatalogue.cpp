/*
 * Builds the fixed list of condition categories that the new-event dialog turns into icons and
 * pop-up menus. Each entry gives an icon's control name, its left position, its picture number,
 * its menu's control name and its menu items in order. The list is made afresh on every call, so
 * captions go through whatever translator is active at that moment.
 */
#include "events/conditioncatalogue.h"

#include <QCoreApplication>

namespace events {

// Icons sit 48 pixels apart from left 8, so category k stands at 8 + 48 × (k − 1): the seventh at
// 296, whose 33-pixel icon ends at 329 inside the 337-wide box. The third field of each item is
// the condition type handed to askCondition; an empty one makes the new-event dialog return
// without asking anything.
std::vector<ConditionCategory> conditionCatalogue()
{
    // Category 7 shows event8.bmp, the same picture as the events toolbar's seventh button.
    // "---------" is an ordinary item, not a separator line, and adds nothing. The player's touch
    // follows category 4's two counts.
    return {
        {"imEvent1", 8, 1, "PopupMenu1",
         {{"N1", QCoreApplication::translate("ConditionCatalogue", "Всегда"), QStringLiteral("always")},
          {"N2", QCoreApplication::translate("ConditionCatalogue", "Никогда"), QStringLiteral("never")},
          {"N19", QCoreApplication::translate("ConditionCatalogue", "Сравнение двух значений"), QStringLiteral("compare")}}},
        {"imEvent2", 56, 2, "PopupMenu2", {{"N14", QStringLiteral("---------"), QString()}}},
        {"imEvent3", 104, 3, "PopupMenu3",
         {{"N4", QCoreApplication::translate("ConditionCatalogue", "Начало уровня"), QStringLiteral("level-start")},
          {"N5", QCoreApplication::translate("ConditionCatalogue", "Конец уровня"), QStringLiteral("level-end")}}},
        {"imEvent4", 152, 4, "PopupMenu4",
         {{"N6", QCoreApplication::translate("ConditionCatalogue", "Сравнение общего число объектов со значением..."), QStringLiteral("object-count")},
          {"N7", QCoreApplication::translate("ConditionCatalogue", "Сравнение числа объектов в зоне со значением..."), QStringLiteral("zone-count")},
          {"N20", QCoreApplication::translate("ConditionCatalogue", "Игрок касается объекта..."), QStringLiteral("touches")}}},
        {"imEvent5", 200, 5, "PopupMenu5",
         {{"N8", QCoreApplication::translate("ConditionCatalogue", "Нажатие на клавишу..."), QStringLiteral("key-pressed")},
          {"N9", QCoreApplication::translate("ConditionCatalogue", "Двойное нажатие на клавишу..."), QStringLiteral("key-double-pressed")},
          {"N10", QCoreApplication::translate("ConditionCatalogue", "Нажатие на любую клавишу"), QStringLiteral("any-key-pressed")}}},
        {"imEvent6", 248, 6, "PopupMenu6",
         {{"N11", QCoreApplication::translate("ConditionCatalogue", "Сравнение скорости игрока со значением..."), QStringLiteral("player-speed")},
          {"N12", QCoreApplication::translate("ConditionCatalogue", "Сравнение числа жизней игрока со значением.."), QStringLiteral("player-lives")},
          {"N13", QCoreApplication::translate("ConditionCatalogue", "Когда число жизней игрока равно нулю"), QStringLiteral("player-lives-zero")}}},
        {"imevent7", 296, 8, "PopupMenu7",
         {{"N15", QCoreApplication::translate("ConditionCatalogue", "Каждую..."), QStringLiteral("every")},
          {"N16", QCoreApplication::translate("ConditionCatalogue", "Таймер равен значению..."), QStringLiteral("timer-equals")},
          {"N17", QCoreApplication::translate("ConditionCatalogue", "Таймер больше значения..."), QStringLiteral("timer-greater")},
          {"N18", QCoreApplication::translate("ConditionCatalogue", "Таймер меньше значения..."), QStringLiteral("timer-less")}}},
    };
}

} // namespace events
