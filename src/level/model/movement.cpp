#include "level/model/movement.h"

#include <QCoreApplication>
#include <QStringList>

namespace level {

std::optional<Direction> directionWithKey(const Movement &movement, const QString &code, Direction except)
{
    if (code.isEmpty())
        return std::nullopt;
    for (Direction d : runtime::directions)
        if (d != except && movement.key(d) == code)
            return d;
    return std::nullopt;
}

QString directionCaption(Direction direction)
{
    // The directions as the key-control settings name them.
    switch (direction) {
    case Direction::Right: return QCoreApplication::translate("Movement", "Вправо");
    case Direction::Up: return QCoreApplication::translate("Movement", "Вверх");
    case Direction::Left: return QCoreApplication::translate("Movement", "Влево");
    case Direction::Down: return QCoreApplication::translate("Movement", "Вниз");
    }
    Q_UNREACHABLE();
}

QString movementSummary(const Movement &movement)
{
    if (movement.type == Movement::Type::None)
        return QString();
    QStringList keys;
    for (Direction d : settingsOrder)
        keys << (movement.key(d).isEmpty() ? QStringLiteral("-") : movement.key(d));
    //: A placed object's tooltip on the level canvas: its movement, speed and keys (left, right, up, down).
    return QCoreApplication::translate("Movement", "8 направлений, скорость %1, клавиши: %2")
        .arg(movement.speed)
        .arg(keys.join(QLatin1Char(' ')));
}

} // namespace level
