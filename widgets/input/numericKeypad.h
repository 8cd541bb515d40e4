#pragma once

#include "runtime/display/Container.h"

namespace tindrel {

struct NumKeyboardEvents {
    using Type = EventType<NumKeyboardEvents>;
    static constexpr Type NUM_KEYBOARD_BUTTON_PRESSED{"NUM_KEYBOARD_BUTTON_PRESSED"};

    Type type;
    /// "number", "dot", "minus", "del", "del_long" or "OK".
    std::string_view whatPressed;
    /// The digit of a "number".
    int valuePressed = 0;
};

/// What a key makes of the value that is being typed.
std::string afterKey(std::string value, const NumKeyboardEvents& key);

/// The app's own keypad for numbers. Its delete key is named "del".
class numericKeypad : public Container {
public:
    /// The share of the screen's height that it takes.
    static constexpr double heightShare = 0.45;

    numericKeypad();
};

} // namespace tindrel
