/*
 * Identifies phone keys by their position in level::phoneKeys() and maps keyboard keys onto those
 * indexes through their codes. Held keys are tracked as two bitsets, one per source, so a key
 * counts as held while either source holds it. Index -1 marks no key, and hold, release and isHeld
 * ignore it.
 */
#include "play/keymap.h"

#include "level/phonekeys.h"

#include <Qt>

namespace play {

namespace {

bool validKey(int key)
{
    // The range check keeps -1 and other out-of-range indexes away from the bitset calls, which
    // throw std::out_of_range for them.
    return key >= 0 && key < keyCount;
}

} // namespace

int keyIndex(const QString &code)
{
    if (code.isEmpty())
        return -1;
    const auto keys = level::phoneKeys();
    // This is a linear search, and the first key with the code wins, so a duplicate code resolves
    // to the lower index.
    for (size_t i = 0; i < keys.size(); ++i)
        if (code == QLatin1String(keys[i].code))
            return int(i);
    return -1;
}

int keyIndexForKeyboard(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left: return keyIndex(QStringLiteral("vl"));
    case Qt::Key_Right: return keyIndex(QStringLiteral("vp"));
    case Qt::Key_Up: return keyIndex(QStringLiteral("vv"));
    case Qt::Key_Down: return keyIndex(QStringLiteral("vn"));
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: return keyIndex(QStringLiteral("enter"));
    case Qt::Key_Asterisk: return keyIndex(QStringLiteral("*"));
    case Qt::Key_NumberSign: return keyIndex(QStringLiteral("#"));
    case Qt::Key_F1: return keyIndex(QStringLiteral("ls"));
    case Qt::Key_F2: return keyIndex(QStringLiteral("rs"));
    default: break;
    }
    // The numeric pad's digits come with the same key values as the main row's.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return keyIndex(QString(QChar(u'0' + (qtKey - Qt::Key_0))));
    return -1;
}

QString keyButtonName(int key)
{
    // The key indexes phoneKeys() with no range check here, so callers must pass a valid index,
    // never -1.
    const QString code = QLatin1String(level::phoneKeys()[size_t(key)].code);
    if (code == QLatin1String("*"))
        return QStringLiteral("key_star");
    if (code == QLatin1String("#"))
        return QStringLiteral("key_hash");
    return QStringLiteral("key_") + code;
}

void HeldKeys::hold(int key, KeySource source)
{
    if (validKey(key))
        keys(source).set(size_t(key));
}

void HeldKeys::release(int key, KeySource source)
{
    if (validKey(key))
        keys(source).reset(size_t(key));
}

void HeldKeys::releaseAll(KeySource source)
{
    keys(source).reset();
}

bool HeldKeys::isHeld(int key) const
{
    return validKey(key) && (m_keyboard.test(size_t(key)) || m_mouse.test(size_t(key)));
}

} // namespace play
