#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string_view>

// The phone's keys while a game plays, known by the codes the key chooser gives them ("vl",
// "enter", "5", ...), held from the keyboard, from a keypad button under a pointer, or both.
namespace runtime {

enum class Key : std::uint8_t {
    SoftLeft, SoftRight, Up, Left, Enter, Right, Down,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Star, Digit0, Hash,
};
constexpr int keyCount = 19;

// The key of a code, none for an empty or unknown code.
std::optional<Key> keyForCode(std::string_view code);
// The key's code: "ls", "rs", "vv", "vl", "enter", "vp", "vn", "1" ... "9", "*", "0", "#".
std::string_view codeOf(Key key);

enum class KeySource { Keyboard, Pointer };

// Which keys are held. A key held from both sources stays held until both let it go. Which keys
// went down since the last step is kept apart, so that a key pressed and let go again between two
// steps still counts as pressed in the next step.
class HeldKeys {
public:
    using Set = std::bitset<keyCount>;

    void hold(Key key, KeySource source)
    {
        if (!isHeld(key))
            m_pressed.set(std::size_t(key));
        keys(source).set(std::size_t(key));
    }
    void release(Key key, KeySource source) { keys(source).reset(std::size_t(key)); }
    void releaseAll(KeySource source) { keys(source).reset(); }
    bool isHeld(Key key) const
    {
        return m_keyboard.test(std::size_t(key)) || m_pointer.test(std::size_t(key));
    }
    // Never for no key.
    bool isHeld(std::optional<Key> key) const { return key && isHeld(*key); }

    // The keys that went down (were not held and then were) since the presses were last cleared.
    const Set &pressed() const { return m_pressed; }
    // A step took the presses in: from now on only new presses count.
    void clearPresses() { m_pressed.reset(); }

private:
    Set &keys(KeySource source) { return source == KeySource::Keyboard ? m_keyboard : m_pointer; }

    Set m_keyboard;
    Set m_pointer;
    Set m_pressed;
};

} // namespace runtime
