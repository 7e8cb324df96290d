/*
 * Converts an object's movement to and from map-file properties. movementProperties writes nothing
 * for an object with no movement, else a movement tag, the speed as an int and each set direction
 * key. readMovement reads them back and stops at the first fault with a file error naming line,
 * column and object: a duplicate, an unknown movement, a bad speed, a bad key code, a key on two
 * directions or a moving background. Properties it does not own are skipped and noted in leftOut.
 */
#include "level/movementproperties.h"

#include "graphics/error.h"
#include "level/phonekeys.h"
#include "workspace/objectfiles.h"

#include <QCoreApplication>

#include <algorithm>

namespace level {

namespace {

const QString movementName = QStringLiteral("movement");
const QString speedName = QStringLiteral("speed");
const QString eightDirections = QStringLiteral("eight-directions");
// The index is the direction number used for movement.keys; keyName and keyDirection convert both
// ways.
const char *const keyNames[directionCount] = {"key-left", "key-right", "key-up", "key-down"};

QString keyName(int direction)
{
    return QString::fromLatin1(keyNames[direction]);
}

// Returns -1 for a name that is no key property.
int keyDirection(const QString &name)
{
    for (int d = 0; d < directionCount; ++d)
        if (name == keyName(d))
            return d;
    return -1;
}

// Every refusal throws through gfx::throwFileError, so readMovement never continues past one.
[[noreturn]] void refuse(const QString &path, qint64 line, qint64 column, int objectId, const QString &reason)
{
    gfx::throwFileError(gfx::FileAction::Read, path,
                        QCoreApplication::translate("LevelFile", "line %1, column %2: object %3: %4")
                            .arg(line)
                            .arg(column)
                            .arg(objectId)
                            .arg(reason));
}

// A whole number from 0 to the top speed, written with digits only.
std::optional<int> speedValue(const QString &text)
{
    // '007' reads as 7; '1000' fails on length and '-5' on the digit check, so only 0 and up reach
    // toInt.
    if (text.isEmpty() || text.size() > 3)
        return std::nullopt;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const int speed = text.toInt();
    if (speed > Movement::maxSpeed)
        return std::nullopt;
    return speed;
}

} // namespace

bool isMovementProperty(const QString &name)
{
    return name == movementName || name == speedName || keyDirection(name) >= 0;
}

mapfiles::Properties movementProperties(const Movement &movement)
{
    mapfiles::Properties properties;
    // An object with no movement gets no entries, which readMovement reads back as no movement.
    if (movement.type == Movement::Type::None)
        return properties;
    properties.append({movementName, QString(), eightDirections});
    properties.append({speedName, mapfiles::intType, QString::number(movement.speed)});
    // Empty keys are left out and read back empty.
    for (int d = 0; d < directionCount; ++d)
        if (!movement.keys[size_t(d)].isEmpty())
            properties.append({keyName(d), QString(), movement.keys[size_t(d)]});
    return properties;
}

Movement readMovement(const mapfiles::MapObject &object, const QString &kind, const QString &path,
                      QStringList &leftOut)
{
    Movement movement;
    // Without a movement, a "speed" or a key is some other tool's property, not ours.
    const bool moves = std::any_of(object.properties.cbegin(), object.properties.cend(),
                                   [](const mapfiles::Property &p) { return p.name == movementName; });
    QStringList seen;
    for (const mapfiles::Property &property : object.properties) {
        // One leftOut entry is added per skipped property.
        if (!moves || !isMovementProperty(property.name)) {
            leftOut.append(QCoreApplication::translate("LevelFile", "object properties"));
            continue;
        }
        const auto refuseHere = [&](const QString &reason) {
            refuse(path, property.line, property.column, object.id, reason);
        };
        // A repeated name is refused before its value is looked at.
        if (seen.contains(property.name))
            refuseHere(QCoreApplication::translate("LevelFile", "\"%1\" is given twice").arg(property.name));
        seen.append(property.name);
        // An empty type marks a plain text property.
        const bool isText = property.type.isEmpty();
        if (property.name == movementName) {
            if (!isText || property.value != eightDirections)
                refuseHere(QCoreApplication::translate("LevelFile", "the movement \"%1\" is not known (it can be \"%2\")")
                               .arg(property.value, eightDirections));
            movement.type = Movement::Type::EightDirections;
        } else if (property.name == speedName) {
            const std::optional<int> speed = speedValue(property.value);
            // The speed may be text or int-typed; either way its value must pass speedValue.
            if ((!isText && property.type != mapfiles::intType) || !speed)
                refuseHere(QCoreApplication::translate("LevelFile", "the speed \"%1\" is not a whole number from 0 to %2")
                               .arg(property.value)
                               .arg(Movement::maxSpeed));
            movement.speed = *speed;
        } else {
            const int d = keyDirection(property.name);
            if (!isText || !isKeyCode(property.value))
                refuseHere(QCoreApplication::translate("LevelFile", "\"%1\" is no phone key code (%2)")
                               .arg(property.value, property.name));
            // A key already given to another direction in this object is refused at the second
            // property using it.
            if (const auto holder = directionWithKey(movement, property.value, Direction(d)))
                refuseHere(QCoreApplication::translate("LevelFile", "the key \"%1\" steers two directions (%2 and %3)")
                               .arg(property.value, keyName(int(*holder)), property.name));
            movement.keys[size_t(d)] = property.value;
        }
    }
    // Checked after all properties, so the error points at the object rather than at a property.
    if (movement.type != Movement::Type::None && kind == ws::kindFon)
        refuse(path, object.line, object.column, object.id,
               QCoreApplication::translate("LevelFile", "a background (\"%1\") cannot move").arg(ws::kindFon));
    return movement;
}

} // namespace level
