#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

// A level's events: rows of conditions (all must hold) and actions, which the game runs top to
// bottom once every fixed step. Kept in the level file as a JSON array, each item
// {"type": id, ...parameters}.
namespace level {

// A value a comparison reads: a whole number, or one of the game's named values.
struct Operand {
    QString name; // "lives", "player-speed", "timer", "value1" ... "value9"; empty for a number
    int number = 0;
    bool operator==(const Operand &) const = default;
};

// One condition or action: its type (as the file names it) and the parameters that type takes;
// the others keep their defaults.
struct EventItem {
    QString type;
    QString object;   // an object file's name without ".bvt"
    QString key;      // a key code
    QString relation; // "=", "!=", ">", ">=", "<", "<="
    Operand a;        // compare
    Operand b;
    int value = 0;    // counts, speeds, lives; the value set or added
    int time = 0;     // hundredths of a second
    QRect zone;       // zone-count
    QString target;   // set, add: "lives", "player-speed", "value1" ... "value9"
    QPoint at;        // create, move-to
    bool operator==(const EventItem &) const = default;
};

struct EventRow {
    QList<EventItem> conditions;
    QList<EventItem> actions;
    bool operator==(const EventRow &) const = default;
};

using Events = QList<EventRow>;

// Items with their type and the one parameter some types take, the others left as they are.
EventItem eventItem(const QString &type);
EventItem objectItem(const QString &type, const QString &object);
EventItem keyItem(const QString &type, const QString &key);
// "set" or "add" on `target` ("lives", "player-speed", "value1" ... "value9").
EventItem changeItem(const QString &type, const QString &target, int value);

// The condition types, as the file names them, in the catalogue's order.
const QStringList &conditionTypes();
// The action types.
const QStringList &actionTypes();
// The named values a comparison can read, and those an action can set or add to.
const QStringList &valueNames();
const QStringList &targetNames();
// The relations, in the comparison dialog's order.
const QStringList &relations();

// How the events editor and tooltips name an item: "Нажатие на клавишу «5»", "Таймер больше
// 0:10,00", translated.
QString describeCondition(const EventItem &item);
QString describeAction(const EventItem &item);
// How a named value reads: "жизни", "скорость игрока", "таймер", "значение 1", translated.
QString valueCaption(const QString &name);
// A time in hundredths as minutes, seconds and hundredths: "1:05,30".
QString timeText(int hundredths);

// The first row (1-based) with a condition or action that names object file `object`; 0 for none.
int rowNaming(const Events &events, const QString &object);

// The numbered values the events read or write ("value1" ... "value9"), sorted, each once.
QStringList valuesUsed(const Events &events);

} // namespace level
