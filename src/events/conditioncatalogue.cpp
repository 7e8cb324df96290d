#include "events/conditioncatalogue.h"

namespace events {

const std::vector<ConditionCategory> &conditionCatalogue()
{
    // Category 7 shows event8.bmp, the same picture as the events toolbar's seventh button.
    // "---------" is an ordinary item, not a separator line.
    static const std::vector<ConditionCategory> catalogue{
        {"imEvent1", 8, 1, "PopupMenu1",
         {{"N1", QStringLiteral("Всегда")},
          {"N2", QStringLiteral("Никогда")},
          {"N19", QStringLiteral("Сравнение двух значений")}}},
        {"imEvent2", 56, 2, "PopupMenu2", {{"N14", QStringLiteral("---------")}}},
        {"imEvent3", 104, 3, "PopupMenu3",
         {{"N4", QStringLiteral("Начало уровня")}, {"N5", QStringLiteral("Конец уровня")}}},
        {"imEvent4", 152, 4, "PopupMenu4",
         {{"N6", QStringLiteral("Сравнение общего число объектов со значением...")},
          {"N7", QStringLiteral("Сравнение числа объектов в зоне со значением...")}}},
        {"imEvent5", 200, 5, "PopupMenu5",
         {{"N8", QStringLiteral("Нажатие на клавишу...")},
          {"N9", QStringLiteral("Двойное нажатие на клавишу...")},
          {"N10", QStringLiteral("Нажатие на любую клавишу")}}},
        {"imEvent6", 248, 6, "PopupMenu6",
         {{"N11", QStringLiteral("Сравнение скорости игрока со значением...")},
          {"N12", QStringLiteral("Сравнение числа жизней игрока со значением..")},
          {"N13", QStringLiteral("Когда число жизней игрока равно нулю")}}},
        {"imevent7", 296, 8, "PopupMenu7",
         {{"N15", QStringLiteral("Каждую...")},
          {"N16", QStringLiteral("Таймер равен значению...")},
          {"N17", QStringLiteral("Таймер больше значения...")},
          {"N18", QStringLiteral("Таймер меньше значения...")}}},
    };
    return catalogue;
}

} // namespace events
