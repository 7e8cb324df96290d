#include "events/conditioncatalogue.h"

#include <QCoreApplication>

namespace events {

std::vector<ConditionCategory> conditionCatalogue()
{
    // Category 7 shows event8.bmp, the same picture as the events toolbar's seventh button.
    // "---------" is an ordinary item, not a separator line.
    return {
        {"imEvent1", 8, 1, "PopupMenu1",
         {{"N1", QCoreApplication::translate("ConditionCatalogue", "Всегда")},
          {"N2", QCoreApplication::translate("ConditionCatalogue", "Никогда")},
          {"N19", QCoreApplication::translate("ConditionCatalogue", "Сравнение двух значений")}}},
        {"imEvent2", 56, 2, "PopupMenu2", {{"N14", QStringLiteral("---------")}}},
        {"imEvent3", 104, 3, "PopupMenu3",
         {{"N4", QCoreApplication::translate("ConditionCatalogue", "Начало уровня")},
          {"N5", QCoreApplication::translate("ConditionCatalogue", "Конец уровня")}}},
        {"imEvent4", 152, 4, "PopupMenu4",
         {{"N6", QCoreApplication::translate("ConditionCatalogue", "Сравнение общего число объектов со значением...")},
          {"N7", QCoreApplication::translate("ConditionCatalogue", "Сравнение числа объектов в зоне со значением...")}}},
        {"imEvent5", 200, 5, "PopupMenu5",
         {{"N8", QCoreApplication::translate("ConditionCatalogue", "Нажатие на клавишу...")},
          {"N9", QCoreApplication::translate("ConditionCatalogue", "Двойное нажатие на клавишу...")},
          {"N10", QCoreApplication::translate("ConditionCatalogue", "Нажатие на любую клавишу")}}},
        {"imEvent6", 248, 6, "PopupMenu6",
         {{"N11", QCoreApplication::translate("ConditionCatalogue", "Сравнение скорости игрока со значением...")},
          {"N12", QCoreApplication::translate("ConditionCatalogue", "Сравнение числа жизней игрока со значением..")},
          {"N13", QCoreApplication::translate("ConditionCatalogue", "Когда число жизней игрока равно нулю")}}},
        {"imevent7", 296, 8, "PopupMenu7",
         {{"N15", QCoreApplication::translate("ConditionCatalogue", "Каждую...")},
          {"N16", QCoreApplication::translate("ConditionCatalogue", "Таймер равен значению...")},
          {"N17", QCoreApplication::translate("ConditionCatalogue", "Таймер больше значения...")},
          {"N18", QCoreApplication::translate("ConditionCatalogue", "Таймер меньше значения...")}}},
    };
}

} // namespace events
