/*
 * Converts a level's Events to and from the JSON text of its "events" property. parametersOf is
 * the one table both directions share. itemJson writes "type" plus exactly the keys that table
 * lists, and ItemReader accepts exactly those keys, each checked against the catalogues in
 * events.cpp and the level's object names. readEvents checks the document and row shape, reads
 * every item with one ItemReader and throws through refuseRow at the first fault, naming the row
 * from 1. A new parameter has to be handled in itemJson and readParameter as well as in this
 * table.
 */
#include "level/model/eventsjson.h"

#include "level/model/phonekeys.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <climits>
#include <cmath>
#include <optional>

namespace level {

namespace {

// Both the writer and the reader use this key.
const QString typeKey = QStringLiteral("type");

// Each type's parameters, as the file names them.
QStringList parametersOf(const QString &type)
{
    // Types not listed here, such as "always" or "end-level", take no parameters. The "timer-"
    // prefix covers timer-equals, timer-greater and timer-less. The list order is the order
    // parameters are read, so it decides which fault is reported first.
    if (type == QLatin1String("compare"))
        return {QStringLiteral("a"), QStringLiteral("relation"), QStringLiteral("b")};
    if (type == QLatin1String("object-count"))
        return {QStringLiteral("object"), QStringLiteral("relation"), QStringLiteral("value")};
    if (type == QLatin1String("zone-count"))
        return {QStringLiteral("object"), QStringLiteral("zone"), QStringLiteral("relation"), QStringLiteral("value")};
    if (type == QLatin1String("touches") || type == QLatin1String("destroy"))
        return {QStringLiteral("object")};
    if (type == QLatin1String("key-pressed") || type == QLatin1String("key-double-pressed"))
        return {QStringLiteral("key")};
    if (type == QLatin1String("player-speed") || type == QLatin1String("player-lives"))
        return {QStringLiteral("relation"), QStringLiteral("value")};
    if (type == QLatin1String("every") || type.startsWith(QLatin1String("timer-")))
        return {QStringLiteral("time")};
    if (type == QLatin1String("set") || type == QLatin1String("add"))
        return {QStringLiteral("target"), QStringLiteral("value")};
    if (type == QLatin1String("create") || type == QLatin1String("move-to"))
        return {QStringLiteral("object"), QStringLiteral("x"), QStringLiteral("y")};
    return {};
}

QJsonValue operandJson(const Operand &operand)
{
    // A named operand is written as a JSON string and a number as a JSON number; the reader tells
    // them apart by isString.
    return operand.name.isEmpty() ? QJsonValue(operand.number) : QJsonValue(operand.name);
}

QJsonObject itemJson(const EventItem &item)
{
    // Only the type's own parameters are written, so fields left at their defaults never reach the
    // file.
    QJsonObject json{{typeKey, item.type}};
    for (const QString &parameter : parametersOf(item.type)) {
        if (parameter == QLatin1String("object"))
            json.insert(parameter, item.object);
        else if (parameter == QLatin1String("key"))
            json.insert(parameter, item.key);
        else if (parameter == QLatin1String("relation"))
            json.insert(parameter, item.relation);
        else if (parameter == QLatin1String("a"))
            json.insert(parameter, operandJson(item.a));
        else if (parameter == QLatin1String("b"))
            json.insert(parameter, operandJson(item.b));
        else if (parameter == QLatin1String("value"))
            json.insert(parameter, item.value);
        else if (parameter == QLatin1String("time"))
            json.insert(parameter, item.time);
        else if (parameter == QLatin1String("zone"))
            json.insert(parameter, QJsonArray{item.zone.x(), item.zone.y(), item.zone.width(), item.zone.height()});
        else if (parameter == QLatin1String("target"))
            json.insert(parameter, item.target);
        else if (parameter == QLatin1String("x"))
            json.insert(parameter, item.at.x());
        else if (parameter == QLatin1String("y"))
            json.insert(parameter, item.at.y());
    }
    return json;
}

// Reads one row's items, refusing the first fault with its reason.
class ItemReader {
public:
    // Keeps only a reference to the object names, so the list must outlive the reader. In
    // readEvents the list is the caller's argument, which lasts for the whole call.
    explicit ItemReader(const QStringList &objects) : m_objects(objects) {}

    // The reason the item cannot be read, or empty; `item` holds what it reads.
    QString read(const QJsonValue &value, bool condition, EventItem &item) const
    {
        // The checks run in order: object shape, known type, no extra keys, each parameter present
        // and valid, then the "every" time. The first failing check returns its reason, possibly
        // with the item partly filled.
        if (!value.isObject())
            return QCoreApplication::translate("EventsFile", "an item is not an object {\"type\": ...}");
        const QJsonObject json = value.toObject();
        // A missing or non-string "type" reads as empty text and is reported as an unknown type.
        item.type = json.value(typeKey).toString();
        const QStringList &types = condition ? conditionTypes() : actionTypes();
        if (!types.contains(item.type))
            return condition ? QCoreApplication::translate("EventsFile", "the condition \"%1\" is not known").arg(item.type)
                             : QCoreApplication::translate("EventsFile", "the action \"%1\" is not known").arg(item.type);
        const QStringList parameters = parametersOf(item.type);
        // Extra keys are refused before any parameter is read. For example, {"type": "always",
        // "value": 1} fails because "always" takes no "value".
        for (auto it = json.constBegin(); it != json.constEnd(); ++it)
            if (it.key() != typeKey && !parameters.contains(it.key()))
                return QCoreApplication::translate("EventsFile", "\"%1\" takes no \"%2\"").arg(item.type, it.key());
        for (const QString &parameter : parameters) {
            if (!json.contains(parameter))
                return QCoreApplication::translate("EventsFile", "\"%1\" has no \"%2\"").arg(item.type, parameter);
            const QString fault = readParameter(parameter, json.value(parameter), item);
            if (!fault.isEmpty())
                return QCoreApplication::translate("EventsFile", "\"%1\" of \"%2\": %3").arg(parameter, item.type, fault);
        }
        // readParameter already refuses negative times; "every" also refuses 0.
        if (item.type == QLatin1String("every") && item.time <= 0)
            return QCoreApplication::translate("EventsFile", "\"every\" needs a time above 0");
        return QString();
    }

private:
    static std::optional<int> whole(const QJsonValue &value)
    {
        const double number = value.toDouble();
        if (!value.isDouble() || std::trunc(number) != number || number < INT_MIN || number > INT_MAX)
            return std::nullopt;
        return int(number);
    }

    QString readParameter(const QString &parameter, const QJsonValue &value, EventItem &item) const
    {
        // A value that is no string reads as empty text in the name checks below. Only the key
        // branch tests isString itself.
        const QString text = value.toString();
        if (parameter == QLatin1String("object")) {
            if (!m_objects.contains(text))
                return QCoreApplication::translate("EventsFile", "the level has no object \"%1\"").arg(text);
            item.object = text;
        } else if (parameter == QLatin1String("key")) {
            if (!value.isString() || !isKeyCode(text))
                return QCoreApplication::translate("EventsFile", "\"%1\" is no phone key code").arg(text);
            item.key = text;
        } else if (parameter == QLatin1String("relation")) {
            if (!relations().contains(text))
                return QCoreApplication::translate("EventsFile", "\"%1\" is no relation").arg(text);
            item.relation = text;
        } else if (parameter == QLatin1String("a") || parameter == QLatin1String("b")) {
            Operand &operand = parameter == QLatin1String("a") ? item.a : item.b;
            // A string that is a known value name becomes a named operand. Anything else must be a
            // whole number, and whole refuses every string.
            if (value.isString() && valueNames().contains(text)) {
                operand.name = text;
            } else if (const std::optional<int> number = whole(value)) {
                operand.number = *number;
            } else {
                return QCoreApplication::translate("EventsFile", "not a whole number or a value's name");
            }
        } else if (parameter == QLatin1String("target")) {
            if (!targetNames().contains(text))
                return QCoreApplication::translate("EventsFile", "\"%1\" is no value an action can change").arg(text);
            item.target = text;
        } else if (parameter == QLatin1String("zone")) {
            const QJsonArray zone = value.toArray();
            // The parts are read before the shape is checked. at() past the end of the array gives
            // an undefined value, which whole refuses. x and y may be negative, but width and
            // height may not.
            std::optional<int> parts[4];
            for (int i = 0; i < 4; ++i)
                parts[i] = whole(zone.at(i));
            if (!value.isArray() || zone.size() != 4 || !parts[0] || !parts[1] || !parts[2] || !parts[3] || *parts[2] < 0
                || *parts[3] < 0)
                return QCoreApplication::translate("EventsFile", "not [x, y, width, height] in whole numbers");
            item.zone = QRect(*parts[0], *parts[1], *parts[2], *parts[3]);
        } else {
            // The remaining parameters (value, time, x and y) are whole numbers. The time is
            // stored before its sign is checked, but readEvents throws on the refusal, so that
            // item is never kept.
            const std::optional<int> number = whole(value);
            if (!number)
                return QCoreApplication::translate("EventsFile", "not a whole number");
            if (parameter == QLatin1String("value"))
                item.value = *number;
            else if (parameter == QLatin1String("time"))
                item.time = *number;
            else if (parameter == QLatin1String("x"))
                item.at.setX(*number);
            else
                item.at.setY(*number);
            if (parameter == QLatin1String("time") && *number < 0)
                return QCoreApplication::translate("EventsFile", "a time below 0");
        }
        return QString();
    }

    const QStringList &m_objects;
};

// Puts "events, row N:" before the reason and throws. Being noreturn, each caller carries on only
// when the check passed.
[[noreturn]] void refuseRow(const QString &path, gfx::FilePosition at, int row, const QString &reason)
{
    gfx::throwFileErrorAt(path, at, QCoreApplication::translate("EventsFile", "events, row %1: %2").arg(row).arg(reason));
}

} // namespace

QString eventsJson(const Events &events)
{
    // Each row becomes {"conditions": [...], "actions": [...]}, and the whole array is written
    // compactly on one line.
    QJsonArray rows;
    for (const EventRow &row : events) {
        QJsonArray conditions, actions;
        for (const EventItem &item : row.conditions)
            conditions.append(itemJson(item));
        for (const EventItem &item : row.actions)
            actions.append(itemJson(item));
        rows.append(QJsonObject{{QStringLiteral("conditions"), conditions}, {QStringLiteral("actions"), actions}});
    }
    return QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact));
}

Events readEvents(const QString &json, const QStringList &objects, const QString &path, gfx::FilePosition at)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    // Qt counts the parse error's offset from 0, so one is added for the message.
    if (error.error != QJsonParseError::NoError)
        gfx::throwFileErrorAt(path, at,
                              QCoreApplication::translate("EventsFile", "the events are no JSON: %1 at character %2")
                                  .arg(error.errorString())
                                  .arg(error.offset + 1));
    if (!document.isArray())
        gfx::throwFileErrorAt(path, at, QCoreApplication::translate("EventsFile", "the events are no JSON array of rows"));
    const ItemReader reader(objects);
    Events events;
    const QJsonArray rows = document.array();
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const int number = int(r) + 1;
        // toObject gives an empty object for a non-object, so the isObject test on the raw value
        // is what catches such rows. Exactly two keys, both arrays, means the row has no other
        // keys.
        const QJsonObject row = rows.at(r).toObject();
        const QJsonValue conditions = row.value(QStringLiteral("conditions"));
        const QJsonValue actions = row.value(QStringLiteral("actions"));
        if (!rows.at(r).isObject() || row.size() != 2 || !conditions.isArray() || !actions.isArray())
            refuseRow(path, at, number,
                      QCoreApplication::translate("EventsFile", "a row is {\"conditions\": [...], \"actions\": [...]}"));
        // A row needs at least one condition, but its actions may be empty.
        if (conditions.toArray().isEmpty())
            refuseRow(path, at, number, QCoreApplication::translate("EventsFile", "a row has at least one condition"));
        EventRow event;
        for (const QJsonValue &value : conditions.toArray()) {
            // Each item starts from a fresh default EventItem, so the parameters its type does not
            // take keep their defaults, as the helpers in events.cpp leave them.
            EventItem item;
            if (const QString fault = reader.read(value, true, item); !fault.isEmpty())
                refuseRow(path, at, number, fault);
            event.conditions << item;
        }
        for (const QJsonValue &value : actions.toArray()) {
            EventItem item;
            if (const QString fault = reader.read(value, false, item); !fault.isEmpty())
                refuseRow(path, at, number, fault);
            event.actions << item;
        }
        events << event;
    }
    return events;
}

} // namespace level
