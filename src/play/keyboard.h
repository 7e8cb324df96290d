#pragma once

#include "runtime/keys.h"

#include <QString>

#include <optional>

// The play window's ways of pressing the phone's keys.
namespace play {

// The phone key a keyboard key stands for, none for others: the arrows for "vl" "vp" "vv" "vn",
// Enter, Return and Space for "enter", the digits (also those of the numeric pad) for
// themselves, * and # for "*" and "#", F1 and F2 for the soft keys "ls" and "rs".
std::optional<runtime::Key> keyForKeyboard(int qtKey);

// The name of a key's button on the play window's keypad: "key_" and the code, with "star" and
// "hash" for * and #.
QString keyButtonName(runtime::Key key);

} // namespace play
