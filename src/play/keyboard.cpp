/*
 * Maps keyboard keys to the game core's phone keys and names each key's keypad button.
 */
#include "play/keyboard.h"

#include <Qt>

namespace play {

using runtime::Key;

std::optional<Key> keyForKeyboard(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: return Key::Enter;
    case Qt::Key_Asterisk: return Key::Star;
    case Qt::Key_NumberSign: return Key::Hash;
    case Qt::Key_F1: return Key::SoftLeft;
    case Qt::Key_F2: return Key::SoftRight;
    default: break;
    }
    // The numeric pad's digits come with the same key values as the main row's.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return runtime::keyForCode(std::string(1, char('0' + (qtKey - Qt::Key_0))));
    return std::nullopt;
}

QString keyButtonName(Key key)
{
    switch (key) {
    // Star and hash get word names instead of their symbol codes; every other key is "key_" plus
    // its code, for example "key_5".
    case Key::Star: return QStringLiteral("key_star");
    case Key::Hash: return QStringLiteral("key_hash");
    default: return QStringLiteral("key_") + QLatin1String(runtime::codeOf(key));
    }
}

} // namespace play
