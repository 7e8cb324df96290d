/*
 * Holds the keypad the key chooser draws, each button with its place, caption and key code, and
 * turns key codes into names a designer reads; whether a code is valid is left to the game core's
 * key table.
 */
#include "level/model/phonekeys.h"

#include "runtime/keys.h"

#include <QCoreApplication>

#include <iterator>

namespace level {

namespace {

// The arrows' captions are translated; digits and signs are shown as they are.
const PhoneKey keypad[] = {
    {"SpeedButton1", 8, 8, 41, 17, "", "ls"},
    {"SpeedButton6", 144, 8, 41, 17, "", "rs"},
    {"SpeedButton3", 80, 24, 33, 25, QT_TRANSLATE_NOOP("KeyChooser", "вверх"), "vv"},
    {"SpeedButton2", 48, 48, 33, 25, QT_TRANSLATE_NOOP("KeyChooser", "влево"), "vl"},
    {"SpeedButton19", 80, 48, 33, 25, "", "enter"},
    {"SpeedButton4", 112, 48, 33, 25, QT_TRANSLATE_NOOP("KeyChooser", "вправо"), "vp"},
    {"SpeedButton5", 80, 72, 33, 25, QT_TRANSLATE_NOOP("KeyChooser", "вниз"), "vn"},
    {"SpeedButton7", 32, 112, 33, 17, "1", "1"},
    {"SpeedButton8", 80, 112, 33, 17, "2", "2"},
    {"SpeedButton9", 128, 112, 33, 17, "3", "3"},
    {"SpeedButton12", 32, 136, 33, 17, "4", "4"},
    {"SpeedButton11", 80, 136, 33, 17, "5", "5"},
    {"SpeedButton10", 128, 136, 33, 17, "6", "6"},
    {"SpeedButton15", 32, 160, 33, 17, "7", "7"},
    {"SpeedButton14", 80, 160, 33, 17, "8", "8"},
    {"SpeedButton13", 128, 160, 33, 17, "9", "9"},
    {"SpeedButton18", 32, 184, 33, 17, "*", "*"},
    {"SpeedButton17", 80, 184, 33, 17, "0", "0"},
    {"SpeedButton16", 128, 184, 33, 17, "#", "#"},
};

} // namespace

std::span<const PhoneKey> phoneKeys()
{
    // The span covers the static array, so it stays valid for the program's life.
    return keypad;
}

bool isKeyCode(const QString &code)
{
    // Validity rests on runtime::keyForCode, not on the keypad table.
    return runtime::keyForCode(code.toStdString()).has_value();
}

QString keyName(const QString &code)
{
    // The keys the chooser shows without a caption.
    static const struct {
        const char *code;
        const char *name;
    } uncaptioned[] = {
        {"ls", QT_TRANSLATE_NOOP("PhoneKeys", "левая софт-клавиша")},
        {"rs", QT_TRANSLATE_NOOP("PhoneKeys", "правая софт-клавиша")},
        {"enter", QT_TRANSLATE_NOOP("PhoneKeys", "центральная клавиша")},
    };
    // The keys with an empty keypad caption are looked up first, since the keypad loop below would
    // return their empty caption.
    for (const auto &key : uncaptioned)
        if (code == QLatin1String(key.code))
            return QCoreApplication::translate("PhoneKeys", key.name);
    // Digits and signs are not marked for translation, so translate returns their caption
    // unchanged, e.g. "5".
    for (const PhoneKey &key : keypad)
        if (code == QLatin1String(key.code))
            return QCoreApplication::translate("KeyChooser", key.caption);
    // An unknown code comes back unchanged, so a summary can still show it.
    return code;
}

} // namespace level
