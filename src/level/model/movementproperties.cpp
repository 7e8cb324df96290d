#include "level/model/movementproperties.h"

#include "graphics/error.h"
#include "graphics/textutil.h"
#include "level/model/phonekeys.h"
#include "workspace/objectfiles.h"

#include <QCoreApplication>

#include <algorithm>

namespace level {

namespace {

const QString movementName = QStringLiteral("movement");
const QString speedName = QStringLiteral("speed");
const QString eightDirections = QStringLiteral("eight-directions");
QString keyName(Direction direction)
{
    return QStringLiteral("key-") + QLatin1String(runtime::directionName(direction));
}

std::optional<Direction> keyDirection(const QString &name)
{
    for (Direction d : runtime::directions)
        if (name == keyName(d))
            return d;
    return std::nullopt;
}

[[noreturn]] void refuse(const QString &path, gfx::FilePosition at, int objectId, const QString &reason)
{
    gfx::throwFileErrorAt(path, at, QCoreApplication::translate("LevelFile", "object %1: %2").arg(objectId).arg(reason));
}

// A whole number from 0 to the top speed, written with at most three digits and no sign.
std::optional<int> speedValue(const QString &text)
{
    if (text.size() > 3 || text.startsWith(QLatin1Char('-')))
        return std::nullopt;
    const std::optional<qint64> speed = gfx::plainWholeNumber(QStringView(text));
    if (!speed || *speed > Movement::maxSpeed)
        return std::nullopt;
    return int(*speed);
}

} // namespace

bool isMovementProperty(const QString &name)
{
    return name == movementName || name == speedName || keyDirection(name).has_value();
}

mapfiles::Properties movementProperties(const Movement &movement)
{
    mapfiles::Properties properties;
    if (movement.type == Movement::Type::None)
        return properties;
    properties.append({movementName, QString(), eightDirections});
    properties.append({speedName, mapfiles::intType, QString::number(movement.speed)});
    for (Direction d : settingsOrder)
        if (!movement.key(d).isEmpty())
            properties.append({keyName(d), QString(), movement.key(d)});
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
        if (!moves || !isMovementProperty(property.name)) {
            leftOut.append(QCoreApplication::translate("LevelFile", "object properties"));
            continue;
        }
        const auto refuseHere = [&](const QString &reason) {
            refuse(path, property.at, object.id, reason);
        };
        if (seen.contains(property.name))
            refuseHere(QCoreApplication::translate("LevelFile", "\"%1\" is given twice").arg(property.name));
        seen.append(property.name);
        const bool isText = property.type.isEmpty();
        if (property.name == movementName) {
            if (!isText || property.value != eightDirections)
                refuseHere(QCoreApplication::translate("LevelFile", "the movement \"%1\" is not known (it can be \"%2\")")
                               .arg(property.value, eightDirections));
            movement.type = Movement::Type::EightDirections;
        } else if (property.name == speedName) {
            const std::optional<int> speed = speedValue(property.value);
            if ((!isText && property.type != mapfiles::intType) || !speed)
                refuseHere(QCoreApplication::translate("LevelFile", "the speed \"%1\" is not a whole number from 0 to %2")
                               .arg(property.value)
                               .arg(Movement::maxSpeed));
            movement.speed = *speed;
        } else {
            const Direction d = *keyDirection(property.name);
            if (!isText || !isKeyCode(property.value))
                refuseHere(QCoreApplication::translate("LevelFile", "\"%1\" is no phone key code (%2)")
                               .arg(property.value, property.name));
            if (const auto holder = directionWithKey(movement, property.value, d))
                refuseHere(QCoreApplication::translate("LevelFile", "the key \"%1\" steers two directions (%2 and %3)")
                               .arg(property.value, keyName(*holder), property.name));
            movement.key(d) = property.value;
        }
    }
    if (movement.type != Movement::Type::None && kind == ws::kindFon)
        refuse(path, object.at, object.id,
               QCoreApplication::translate("LevelFile", "a background (\"%1\") cannot move").arg(ws::kindFon));
    return movement;
}

} // namespace level
