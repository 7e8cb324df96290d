#include "level/model/movement.h"

#include "level/model/phonekeys.h"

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

QString pathModeCaption(Movement::PathMode mode)
{
    return mode == Movement::PathMode::Loop ? QCoreApplication::translate("Movement", "по кругу")
                                            : QCoreApplication::translate("Movement", "туда и обратно");
}

QString movementSummary(const Movement &movement)
{
    if (movement.type == Movement::Type::None)
        return QString();
    if (movement.type == Movement::Type::Path)
        //: A placed object's tooltip on the level canvas: its path's points besides its own place, the
        //: way round (%1) and the speed (%2).
        return QCoreApplication::translate("Movement", "path: %n point(s), %1, speed %2", nullptr,
                                           int(movement.path.size()))
            .arg(pathModeCaption(movement.pathMode))
            .arg(movement.speed);
    QStringList keys;
    for (Direction d : settingsOrder)
        keys << (movement.key(d).isEmpty() ? QStringLiteral("-") : keyName(movement.key(d)));
    //: A placed object's tooltip on the level canvas: its movement, speed and keys (left, right, up, down).
    return QCoreApplication::translate("Movement", "8 направлений, скорость %1, клавиши: %2")
        .arg(movement.speed)
        .arg(keys.join(QStringLiteral(", ")));
}

} // namespace level
