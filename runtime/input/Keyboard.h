#pragma once

#include "runtime/Runtime.h"
#include "runtime/text/TextField.h"

namespace tindrel {

class Stage;

/// A key of the device itself, raised on the stage.
struct KeyEvent {
    using Type = EventType<KeyEvent>;
    static constexpr Type KEY_DOWN{"KEY_DOWN"};

    static constexpr int backKey = 0x1000016;

    Type type;
    int keyCode = 0;
};

enum class EditKey {
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Backspace,
    Delete,
    Enter,
    SelectAll,
    Cut,
    Copy,
    Paste
};

/// The text focus, and the editing of the field that has it. A press gives a field the focus and sets its
/// caret, a drag selects, and a touch anywhere else takes the focus away.
class Keyboard : public Owner {
public:
    explicit Keyboard(Stage& stage);

    [[nodiscard]] TextField* focused() const { return focused_.get(); }
    /// Null takes the focus away, and the soft keyboard with it.
    void focus(TextField* field);

    /// Gives the field the focus and asks the system for its soft keyboard.
    void open(TextField& field);

    // For the host.

    /// The field that takes typing now, if any.
    [[nodiscard]] TextField* edited() const;
    /// Puts the text in the place of the selection, or of the word that is being composed.
    void type(std::string_view text);
    /// Shows the word that an input method is still composing. It is part of the field's text meanwhile,
    /// so that it is not lost when the editing ends abruptly.
    void compose(std::string_view text);
    [[nodiscard]] bool isComposing() const { return composedLength_ > 0; }
    void press(EditKey key, bool extendSelection = false);
    /// Deletes the stretch that an input method names in order to replace it: `length` from `start`, both
    /// counted from the caret in UTF-16 units, as input methods count.
    void eraseAroundCaret(long start, long length);
    /// The user has put the soft keyboard away.
    void close() { focus(nullptr); }
    void pressBack();

private:
    void follow(const PointerEvent& event);
    void select(TextField::Selection selection);
    void moveCaret(EditKey key, bool extendSelection);
    void erase(EditKey direction);
    std::size_t replace(TextField::Selection range, std::string_view text);

    Stage& stage_;
    Weak<TextField> focused_;
    Connection blinking_;
    Connection softKeyboard_;
    /// How many bytes before the caret are still being composed.
    std::size_t composedLength_ = 0;
};

inline Keyboard& keyboard()
{
    return Runtime::current().keyboard();
}

} // namespace tindrel
