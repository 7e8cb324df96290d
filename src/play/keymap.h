#pragma once

#include <QString>

#include <bitset>

// The phone keys while a level plays: each is known by its index in the key chooser's keypad
// (level::phoneKeys()), and held from the keyboard, from its button on the play window's keypad,
// or both.
namespace play {

constexpr int keyCount = 19;

// The index of the key whose code is `code`, -1 for an empty or unknown code.
int keyIndex(const QString &code);

// The phone key a keyboard key stands for, -1 for none: the arrows for "vl" "vp" "vv" "vn",
// Enter, Return and Space for "enter", the digits (also those of the numeric pad) for
// themselves, * and # for "*" and "#", F1 and F2 for the soft keys "ls" and "rs".
int keyIndexForKeyboard(int qtKey);

// The name of a key's button on the play window's keypad: "key_" and the code, with "star" and
// "hash" for * and #.
QString keyButtonName(int key);

enum class KeySource { Keyboard, Mouse };

// Which phone keys are held. A key held from both sources stays held until both let it go.
class HeldKeys {
public:
    void hold(int key, KeySource source);
    void release(int key, KeySource source);
    void releaseAll(KeySource source);
    // Whether `key` is held; never for -1, the index of no key.
    bool isHeld(int key) const;

private:
    std::bitset<keyCount> &keys(KeySource source) { return source == KeySource::Keyboard ? m_keyboard : m_mouse; }

    std::bitset<keyCount> m_keyboard;
    std::bitset<keyCount> m_mouse;
};

} // namespace play
