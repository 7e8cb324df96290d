#pragma once

#include <QString>

#include <span>

namespace level {

// One key of the phone keypad that the key chooser shows: its button's control name, place and
// size, its caption (UTF-8, to be translated; empty for none) and the key code it stands for.
struct PhoneKey {
    const char *buttonName;
    int left, top, width, height;
    const char *caption;
    const char *code;
};

// The nineteen keys, top to bottom and left to right; each code is one of the game core's keys.
std::span<const PhoneKey> phoneKeys();

// Whether `code` is one of the nineteen key codes, exactly as the key chooser gives it.
bool isKeyCode(const QString &code);

// The key of `code` as a designer reads it, translated: its caption in the key chooser ("влево",
// "5"), and for the keys without a caption their name ("левая софт-клавиша", "центральная
// клавиша"). A code of no key is returned as it is.
QString keyName(const QString &code);

} // namespace level
