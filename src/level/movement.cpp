#include "level/movement.h"

#include <QCoreApplication>
#include <QStringList>

namespace level {

std::optional<Direction> directionWithKey(const Movement &movement, const QString &code, Direction except)
{
    if (code.isEmpty())
        return std::nullopt;
    for (int d = 0; d < directionCount; ++d)
        if (Direction(d) != except && movement.keys[size_t(d)] == code)
            return Direction(d);
    return std::nullopt;
}

QString directionCaption(Direction direction)
{
    // The directions as the key-control settings name them.
    static const char *const captions[] = {
        QT_TRANSLATE_NOOP("Movement", "Влево"),
        QT_TRANSLATE_NOOP("Movement", "Вправо"),
        QT_TRANSLATE_NOOP("Movement", "Вверх"),
        QT_TRANSLATE_NOOP("Movement", "Вниз"),
    };
    return QCoreApplication::translate("Movement", captions[int(direction)]);
}

QString movementSummary(const Movement &movement)
{
    if (movement.type == Movement::Type::None)
        return QString();
    QStringList keys;
    for (const QString &key : movement.keys)
        keys << (key.isEmpty() ? QStringLiteral("-") : key);
    //: A placed object's tooltip on the level canvas: its movement, speed and keys (left, right, up, down).
    return QCoreApplication::translate("Movement", "8 направлений, скорость %1, клавиши: %2")
        .arg(movement.speed)
        .arg(keys.join(QLatin1Char(' ')));
}

} // namespace level
