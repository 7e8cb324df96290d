/*
 * Builds event items, holds the fixed catalogues of condition types, action types, value names and
 * relations, and turns items into the translated captions the editor shows. Each catalogue is a
 * function-local static, built once on its first call and returned by reference, and valueNames is
 * derived from targetNames. describeCondition and describeAction compare the item's type with each
 * known type in turn and fall back to the type text itself. rowNaming and valuesUsed scan a whole
 * Events list.
 */
#include "level/model/events.h"

#include "level/model/phonekeys.h"

#include <QCoreApplication>

namespace level {

namespace {

// How a named value reads in a row's description.
QString valueText(const QString &name)
{
    // Known names get a fixed caption. Any other name beginning with "value" keeps what follows
    // its five letters, so "value3" becomes "значение 3". Names matching nothing come back
    // unchanged.
    if (name == QLatin1String("lives"))
        return QCoreApplication::translate("Events", "жизни");
    if (name == QLatin1String("player-speed"))
        return QCoreApplication::translate("Events", "скорость игрока");
    if (name == QLatin1String("timer"))
        return QCoreApplication::translate("Events", "таймер");
    if (name.startsWith(QLatin1String("value")))
        return QCoreApplication::translate("Events", "значение %1").arg(name.mid(5));
    return name;
}

QString operandText(const Operand &operand)
{
    // An empty name marks a plain number, so it prints as digits; a named operand goes through
    // valueText.
    return operand.name.isEmpty() ? QString::number(operand.number) : valueText(operand.name);
}

QString quoted(const QString &text)
{
    // Puts object and key names in guillemets, e.g. «5».
    return QStringLiteral("«%1»").arg(text);
}

} // namespace

QString valueCaption(const QString &name)
{
    return valueText(name);
}

EventItem eventItem(const QString &type)
{
    // The helpers below start from a default item and set only the fields their type takes. The
    // other fields stay at their defaults, and the defaulted operator== compares every field.
    EventItem item;
    item.type = type;
    return item;
}

EventItem objectItem(const QString &type, const QString &object)
{
    EventItem item = eventItem(type);
    item.object = object;
    return item;
}

EventItem keyItem(const QString &type, const QString &key)
{
    EventItem item = eventItem(type);
    item.key = key;
    return item;
}

EventItem changeItem(const QString &type, const QString &target, int value)
{
    EventItem item = eventItem(type);
    item.target = target;
    item.value = value;
    return item;
}

const QStringList &conditionTypes()
{
    // readEvents refuses any condition type that is not in this list. A type listed here that
    // describeCondition does not handle is shown by its raw name.
    static const QStringList types{
        QStringLiteral("always"),       QStringLiteral("never"),          QStringLiteral("compare"),
        QStringLiteral("level-start"),  QStringLiteral("level-end"),      QStringLiteral("object-count"),
        QStringLiteral("zone-count"),   QStringLiteral("touches"),        QStringLiteral("key-pressed"),
        QStringLiteral("key-double-pressed"), QStringLiteral("any-key-pressed"), QStringLiteral("player-speed"),
        QStringLiteral("player-lives"), QStringLiteral("player-lives-zero"), QStringLiteral("every"),
        QStringLiteral("timer-equals"), QStringLiteral("timer-greater"),  QStringLiteral("timer-less"),
    };
    return types;
}

const QStringList &actionTypes()
{
    static const QStringList types{
        QStringLiteral("set"),         QStringLiteral("add"),        QStringLiteral("destroy"),
        QStringLiteral("create"),      QStringLiteral("move-to"),    QStringLiteral("reset-timer"),
        QStringLiteral("end-level"),   QStringLiteral("restart-level"), QStringLiteral("game-over"),
    };
    return types;
}

const QStringList &targetNames()
{
    // The lambda runs once and yields 11 names: "lives", "player-speed", then "value1" to
    // "value9".
    static const QStringList names = [] {
        QStringList made{QStringLiteral("lives"), QStringLiteral("player-speed")};
        for (int n = 1; n <= 9; ++n)
            made << QStringLiteral("value%1").arg(n);
        return made;
    }();
    return names;
}

const QStringList &valueNames()
{
    static const QStringList names = [] {
        QStringList made = targetNames();
        // Index 2 puts "timer" right after "player-speed". Comparisons may read the timer, but it
        // is not a target, so set and add cannot change it.
        made.insert(2, QStringLiteral("timer"));
        return made;
    }();
    return names;
}

const QStringList &relations()
{
    // readEvents accepts only these six relation texts.
    static const QStringList all{QStringLiteral("="), QStringLiteral("!="), QStringLiteral(">"),
                                 QStringLiteral(">="), QStringLiteral("<"), QStringLiteral("<=")};
    return all;
}

QString timeText(int hundredths)
{
    // Worked example: 6530 hundredths gives 6530 / 6000 = 1 minute and 6530 / 100 % 60 = 5
    // seconds, with 30 hundredths left, so the text is "1:05,30". Minutes are not wrapped, so
    // 360000 gives "60:00,00".
    const int minutes = hundredths / 6000;
    const int seconds = hundredths / 100 % 60;
    return QStringLiteral("%1:%2,%3")
        .arg(minutes)
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

QString describeCondition(const EventItem &item)
{
    const QString &t = item.type;
    if (t == QLatin1String("always"))
        return QCoreApplication::translate("Events", "Всегда");
    if (t == QLatin1String("never"))
        return QCoreApplication::translate("Events", "Никогда");
    if (t == QLatin1String("compare"))
        return QCoreApplication::translate("Events", "Сравнение: %1 %2 %3").arg(operandText(item.a), item.relation, operandText(item.b));
    if (t == QLatin1String("level-start"))
        return QCoreApplication::translate("Events", "Начало уровня");
    if (t == QLatin1String("level-end"))
        return QCoreApplication::translate("Events", "Конец уровня");
    if (t == QLatin1String("object-count"))
        return QCoreApplication::translate("Events", "Число объектов %1 %2 %3").arg(quoted(item.object), item.relation).arg(item.value);
    if (t == QLatin1String("zone-count"))
        return QCoreApplication::translate("Events", "Число объектов %1 в зоне %2, %3, %4 x %5 %6 %7")
            .arg(quoted(item.object))
            .arg(item.zone.x())
            .arg(item.zone.y())
            .arg(item.zone.width())
            .arg(item.zone.height())
            .arg(item.relation)
            .arg(item.value);
    if (t == QLatin1String("touches"))
        return QCoreApplication::translate("Events", "Игрок касается объекта %1").arg(quoted(item.object));
    // The stored key code is shown through keyName, not as the raw code.
    if (t == QLatin1String("key-pressed"))
        return QCoreApplication::translate("Events", "Нажатие на клавишу %1").arg(quoted(keyName(item.key)));
    if (t == QLatin1String("key-double-pressed"))
        return QCoreApplication::translate("Events", "Двойное нажатие на клавишу %1").arg(quoted(keyName(item.key)));
    if (t == QLatin1String("any-key-pressed"))
        return QCoreApplication::translate("Events", "Нажатие на любую клавишу");
    if (t == QLatin1String("player-speed"))
        return QCoreApplication::translate("Events", "Скорость игрока %1 %2").arg(item.relation).arg(item.value);
    if (t == QLatin1String("player-lives"))
        return QCoreApplication::translate("Events", "Число жизней игрока %1 %2").arg(item.relation).arg(item.value);
    if (t == QLatin1String("player-lives-zero"))
        return QCoreApplication::translate("Events", "Когда число жизней игрока равно нулю");
    // The four time-based conditions format item.time, which is in hundredths, through timeText.
    if (t == QLatin1String("every"))
        return QCoreApplication::translate("Events", "Каждые %1").arg(timeText(item.time));
    if (t == QLatin1String("timer-equals"))
        return QCoreApplication::translate("Events", "Таймер равен %1").arg(timeText(item.time));
    if (t == QLatin1String("timer-greater"))
        return QCoreApplication::translate("Events", "Таймер больше %1").arg(timeText(item.time));
    if (t == QLatin1String("timer-less"))
        return QCoreApplication::translate("Events", "Таймер меньше %1").arg(timeText(item.time));
    return t;
}

QString describeAction(const EventItem &item)
{
    const QString &t = item.type;
    // Example: target "value2" with value 5 reads "значение 2 = 5"; "add" on "lives" with 1 reads
    // "жизни + 1".
    if (t == QLatin1String("set"))
        return QCoreApplication::translate("Events", "%1 = %2").arg(valueText(item.target)).arg(item.value);
    if (t == QLatin1String("add"))
        return QCoreApplication::translate("Events", "%1 + %2").arg(valueText(item.target)).arg(item.value);
    if (t == QLatin1String("destroy"))
        return QCoreApplication::translate("Events", "Уничтожить %1").arg(quoted(item.object));
    // create and move-to show the object in quotes, then the x and y of item.at.
    if (t == QLatin1String("create"))
        return QCoreApplication::translate("Events", "Создать %1 в %2, %3").arg(quoted(item.object)).arg(item.at.x()).arg(item.at.y());
    if (t == QLatin1String("move-to"))
        return QCoreApplication::translate("Events", "Переместить %1 в %2, %3").arg(quoted(item.object)).arg(item.at.x()).arg(item.at.y());
    if (t == QLatin1String("reset-timer"))
        return QCoreApplication::translate("Events", "Сбросить таймер");
    if (t == QLatin1String("end-level"))
        return QCoreApplication::translate("Events", "Закончить уровень");
    if (t == QLatin1String("restart-level"))
        return QCoreApplication::translate("Events", "Начать уровень заново");
    if (t == QLatin1String("game-over"))
        return QCoreApplication::translate("Events", "Закончить игру");
    return t;
}

int rowNaming(const Events &events, const QString &object)
{
    // An empty name returns 0 at once, so items that name no object are never counted as a match.
    if (object.isEmpty())
        return 0;
    // Rows are scanned top to bottom, and within a row the conditions come before the actions. The
    // first match returns its index plus one, so a match in events[0] gives 1.
    for (qsizetype r = 0; r < events.size(); ++r)
        for (const QList<EventItem> *items : {&events[r].conditions, &events[r].actions})
            for (const EventItem &item : *items)
                if (item.object == object)
                    return int(r) + 1;
    return 0;
}

QStringList valuesUsed(const Events &events)
{
    QStringList used;
    // Only names beginning with "value" are kept. This skips "lives", "player-speed", "timer" and
    // the empty name of a number operand, and the contains test keeps each name once.
    const auto note = [&](const QString &name) {
        if (name.startsWith(QLatin1String("value")) && !used.contains(name))
            used << name;
    };
    for (const EventRow &row : events) {
        // Only compare operands and set/add targets carry value names. Other item types leave
        // these fields empty, so they add nothing.
        for (const EventItem &item : row.conditions) {
            note(item.a.name);
            note(item.b.name);
        }
        for (const EventItem &item : row.actions)
            note(item.target);
    }
    // A plain string sort. With one-digit suffixes this puts value1 to value9 in numeric order.
    used.sort();
    return used;
}

} // namespace level
