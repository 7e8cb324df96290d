/*
 * Turns a placed object's Movement into custom properties of its map object and back.
 * movementProperties writes them in a fixed order. readMovement finds the "movement" property,
 * then a MovementReader walks every property once: it puts foreign ones in leftOut and checks each
 * movement property against the type that "movement" named, so properties may come in any order.
 * Each refusal goes through refuse, which throws a file error at the property's line and column
 * naming the object's id, so reading stops at the first bad property.
 */
#include "level/model/movementproperties.h"

#include "graphics/error.h"
#include "graphics/textutil.h"
#include "level/model/phonekeys.h"
#include "workspace/objectfiles.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

namespace level {

namespace {

// The names and values exactly as the file spells them; "path" is both a property name (pathName)
// and a movement value (pathMovement), and each constant is compared in its own place.
const QString movementName = QStringLiteral("movement");
const QString speedName = QStringLiteral("speed");
const QString pathModeName = QStringLiteral("path-mode");
const QString pathName = QStringLiteral("path");
const QString eightDirections = QStringLiteral("eight-directions");
const QString pathMovement = QStringLiteral("path");
const QString backAndForth = QStringLiteral("back-and-forth");
const QString loop = QStringLiteral("loop");

// A direction's property name, "key-" followed by the game core's direction name; this Direction
// overload stays local, beside the public keyName that turns a key code into a caption.
QString keyName(Direction direction)
{
    return QStringLiteral("key-") + QLatin1String(runtime::directionName(direction));
}

// Inverts keyName by trying every direction, so any name that is not exactly one of the key names
// gives nothing.
std::optional<Direction> keyDirection(const QString &name)
{
    for (Direction d : runtime::directions)
        if (name == keyName(d))
            return d;
    return std::nullopt;
}

// Never returns: throws through gfx::throwFileErrorAt, prefixing the reason with the object's id.
[[noreturn]] void refuse(const QString &path, gfx::FilePosition at, int objectId, const QString &reason)
{
    gfx::throwFileErrorAt(path, at, QCoreApplication::translate("LevelFile", "object %1: %2").arg(objectId).arg(reason));
}

// A whole number from 0 to the top speed, written with at most three digits and no sign.
std::optional<int> speedValue(const QString &text)
{
    // Length and sign are checked on the text before parsing, so "0100" or "-0" is refused even
    // though its value would fit; "100" passes and "101" is caught by the range check below.
    if (text.size() > 3 || text.startsWith(QLatin1Char('-')))
        return std::nullopt;
    const std::optional<qint64> speed = gfx::plainWholeNumber(QStringView(text));
    if (!speed || *speed > Movement::maxSpeed)
        return std::nullopt;
    return int(*speed);
}

// A 32-bit whole number written plainly.
std::optional<int> offsetValue(QStringView text)
{
    // Parsed as 64 bits first, so a number beyond the int range is refused here instead of being
    // cut down by the conversion.
    const std::optional<qint64> value = gfx::plainWholeNumber(text);
    if (!value || *value < INT_MIN || *value > INT_MAX)
        return std::nullopt;
    return int(*value);
}

// The points of a path written "dx,dy dx,dy ...": one point at least, at most the most a path
// holds, one space between points; nothing for any other text.
std::optional<QList<QPoint>> pathPoints(const QString &text)
{
    // Splitting an empty text still gives one empty item, hence the separate isEmpty test; a
    // doubled, leading or trailing space gives an empty item, which has no comma and is refused
    // below. Example: "3,-4 0,10" gives (3,-4) and (0,10).
    const QStringList items = text.split(QLatin1Char(' '));
    if (text.isEmpty() || items.size() > Movement::maxPathPoints)
        return std::nullopt;
    QList<QPoint> points;
    for (const QString &item : items) {
        // Only the first comma splits the item; everything after it, a further comma included,
        // must parse as y.
        const qsizetype comma = item.indexOf(QLatin1Char(','));
        if (comma < 0)
            return std::nullopt;
        const std::optional<int> x = offsetValue(QStringView(item).first(comma));
        const std::optional<int> y = offsetValue(QStringView(item).sliced(comma + 1));
        if (!x || !y)
            return std::nullopt;
        points.append(QPoint(*x, *y));
    }
    return points;
}

// Writes the points in the form pathPoints reads, one space between items.
QString pathText(const QList<QPoint> &points)
{
    QStringList items;
    for (const QPoint &p : points)
        items << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
    return items.join(QLatin1Char(' '));
}

// Reads one object's movement properties, refusing the first that is not sound.
class MovementReader {
public:
    // Holds references to the object and the path, so a reader must not outlive them; readMovement
    // uses it only as a temporary.
    MovementReader(const mapfiles::MapObject &object, const QString &path) : m_object(object), m_path(path) {}

    Movement read(const mapfiles::Property &movementProperty, QStringList &leftOut)
    {
        // The type is settled from "movement" before the loop, so belongsTo can judge a path or
        // key property that comes before "movement".
        m_movement.type = typeOf(movementProperty);
        QStringList seen;
        for (const mapfiles::Property &property : m_object.properties) {
            // Each foreign property adds the same translated entry, so leftOut gets one entry per
            // property, not its name.
            if (!isMovementProperty(property.name)) {
                leftOut.append(QCoreApplication::translate("LevelFile", "object properties"));
                continue;
            }
            // The "movement" property passes through here too, so a second "movement" is refused
            // as given twice.
            if (seen.contains(property.name))
                refuseAt(property, QCoreApplication::translate("LevelFile", "\"%1\" is given twice").arg(property.name));
            seen.append(property.name);
            readProperty(property);
        }
        // A path movement needs its points; an eight-directions movement needs no keys, and a
        // missing speed stays 0.
        if (m_movement.type == Movement::Type::Path && !seen.contains(pathName))
            refuse(m_path, movementProperty.at, m_object.id,
                   QCoreApplication::translate("LevelFile", "the movement \"%1\" has no \"%2\"").arg(pathMovement, pathName));
        return m_movement;
    }

private:
    [[noreturn]] void refuseAt(const mapfiles::Property &property, const QString &reason) const
    {
        refuse(m_path, property.at, m_object.id, reason);
    }

    // Only a plain-text value is accepted; refuseAt throws, so no value is needed after the last
    // branch.
    Movement::Type typeOf(const mapfiles::Property &property) const
    {
        if (property.type.isEmpty() && property.value == eightDirections)
            return Movement::Type::EightDirections;
        if (property.type.isEmpty() && property.value == pathMovement)
            return Movement::Type::Path;
        refuseAt(property, QCoreApplication::translate("LevelFile", "the movement \"%1\" is not known (it can be \"%2\" or \"%3\")")
                               .arg(property.value, eightDirections, pathMovement));
    }

    // A property that belongs to the other movement than the object's is refused.
    void belongsTo(const mapfiles::Property &property, Movement::Type type) const
    {
        // The message names the movement the property belongs to, not the object's own.
        if (m_movement.type != type)
            refuseAt(property, QCoreApplication::translate("LevelFile", "\"%1\" belongs to the movement \"%2\"")
                                   .arg(property.name, type == Movement::Type::Path ? pathMovement : eightDirections));
    }

    void readProperty(const mapfiles::Property &property)
    {
        const bool isText = property.type.isEmpty();
        // Already read by typeOf before the loop.
        if (property.name == movementName)
            return;
        if (property.name == speedName) {
            const std::optional<int> speed = speedValue(property.value);
            // The value must be plain text or an int property; refuseAt throws before *speed could
            // read an empty optional.
            if ((!isText && property.type != mapfiles::intType) || !speed)
                refuseAt(property, QCoreApplication::translate("LevelFile", "the speed \"%1\" is not a whole number from 0 to %2")
                                       .arg(property.value)
                                       .arg(Movement::maxSpeed));
            m_movement.speed = *speed;
        } else if (property.name == pathModeName) {
            belongsTo(property, Movement::Type::Path);
            if (!isText || (property.value != backAndForth && property.value != loop))
                refuseAt(property, QCoreApplication::translate("LevelFile", "the path mode \"%1\" is not known (it can be \"%2\" or \"%3\")")
                                       .arg(property.value, backAndForth, loop));
            // Only the two known values get here, so anything but "loop" means back and forth.
            m_movement.pathMode = property.value == loop ? Movement::PathMode::Loop : Movement::PathMode::BackAndForth;
        } else if (property.name == pathName) {
            belongsTo(property, Movement::Type::Path);
            const std::optional<QList<QPoint>> points = isText ? pathPoints(property.value) : std::nullopt;
            // A typed "path" is refused without parsing; the message quotes at most 60 characters,
            // since a path can be long.
            if (!points)
                refuseAt(property, QCoreApplication::translate("LevelFile", "the path \"%1\" is not from 1 to %2 points written \"dx,dy dx,dy ...\" in whole numbers")
                                       .arg(property.value.left(60))
                                       .arg(Movement::maxPathPoints));
            m_movement.path = *points;
        } else {
            readKey(property);
        }
    }

    void readKey(const mapfiles::Property &property)
    {
        belongsTo(property, Movement::Type::EightDirections);
        // Only names that isMovementProperty accepted and that match none of the other four get
        // here, so keyDirection finds a direction.
        const Direction d = *keyDirection(property.name);
        if (!property.type.isEmpty() || !isKeyCode(property.value))
            refuseAt(property, QCoreApplication::translate("LevelFile", "\"%1\" is no phone key code (%2)")
                                   .arg(property.value, property.name));
        // Keys are compared only with those read so far, so of two directions sharing a key the
        // later one in the file is refused, naming both properties; d itself is skipped, and it is
        // still empty because a repeated name was refused before.
        if (const auto holder = directionWithKey(m_movement, property.value, d))
            refuseAt(property, QCoreApplication::translate("LevelFile", "the key \"%1\" steers two directions (%2 and %3)")
                                   .arg(property.value, keyName(*holder), property.name));
        m_movement.key(d) = property.value;
    }

    const mapfiles::MapObject &m_object;
    const QString &m_path;
    Movement m_movement;
};

} // namespace

// Movement's fixed names plus the exact key names; any other "key-" name is not one.
bool isMovementProperty(const QString &name)
{
    return name == movementName || name == speedName || name == pathModeName || name == pathName
           || keyDirection(name).has_value();
}

// None writes nothing. Otherwise the order is fixed: movement, speed as int, then either the
// chosen keys in settings order (left, right, up, down, unchosen ones left out) or path mode and
// path.
mapfiles::Properties movementProperties(const Movement &movement)
{
    mapfiles::Properties properties;
    switch (movement.type) {
    case Movement::Type::None:
        break;
    case Movement::Type::EightDirections:
        properties.append({movementName, QString(), eightDirections});
        properties.append({speedName, mapfiles::intType, QString::number(movement.speed)});
        for (Direction d : settingsOrder)
            if (!movement.key(d).isEmpty())
                properties.append({keyName(d), QString(), movement.key(d)});
        break;
    case Movement::Type::Path:
        properties.append({movementName, QString(), pathMovement});
        properties.append({speedName, mapfiles::intType, QString::number(movement.speed)});
        properties.append({pathModeName, QString(), movement.pathMode == Movement::PathMode::Loop ? loop : backAndForth});
        properties.append({pathName, QString(), pathText(movement.path)});
        break;
    }
    return properties;
}

Movement readMovement(const mapfiles::MapObject &object, const QString &kind, const QString &path,
                      QStringList &leftOut)
{
    // Only the first "movement" sets the type; the reader refuses a later one as given twice.
    const auto movementProperty = std::find_if(object.properties.cbegin(), object.properties.cend(),
                                                [](const mapfiles::Property &p) { return p.name == movementName; });
    // Without a movement, a "speed", a key or a path is some other tool's property, not ours.
    if (movementProperty == object.properties.cend()) {
        // One entry per property, matching what the reader adds for each foreign one.
        for (qsizetype i = 0; i < object.properties.size(); ++i)
            leftOut.append(QCoreApplication::translate("LevelFile", "object properties"));
        return Movement();
    }
    const Movement movement = MovementReader(object, path).read(*movementProperty, leftOut);
    // Checked after reading, so a bad movement property on a background is reported before the
    // background itself.
    if (kind == ws::kindFon)
        refuse(path, object.at, object.id,
               QCoreApplication::translate("LevelFile", "a background (\"%1\") cannot move").arg(ws::kindFon));
    return movement;
}

} // namespace level
