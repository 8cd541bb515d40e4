#pragma once

#include "runtime/display/Container.h"
#include "runtime/text/TextField.h"

#include <limits>

namespace tindrel {

class numericKeypad;

/// The labelled input field. While it is edited, its layer slides up to keep it in view above the keypad
/// or the soft keyboard. When an edit ends it raises `TxtEvents::TEXT_CHANGED`. Its texts are plain.
class addInputNative : public Container {
public:
    /// Numbers are typed on the app's own keypad, any other text on the system's keyboard.
    enum class Kind { anytext, numeric };
    /// The caption above the box, or inside its right end.
    enum class Layout { twolines, small };

    struct Options {
        Kind tajp = Kind::anytext; ///< the field's type
        std::string titl;
        /// The text at first, and from then on the field's value.
        std::string defval;
        /// By default the view's width less both margins.
        std::optional<double> w;
        Layout pos = Layout::twolines;
        int lines = 1;
        /// The number of the layer that holds the field.
        std::size_t level = 0;
        /// The longest text that can be typed or pasted into it, in bytes.
        std::size_t mostBytes = std::numeric_limits<std::size_t>::max();
    };

    explicit addInputNative(Options options);

    /// The text as it is shown; "" for a blank one and for "NULL".
    [[nodiscard]] std::string getVal() const;
    /// Raises no event.
    void setVal(std::string text);

    /// Ends the edit and reports.
    void lostFocus();

private:
    void removedFromStage() override;

    void addBoxAndCaption(double width);
    bool takeFocus();
    void slideIntoView(Action then);
    void slideBack();
    void fadeGlow(double alpha);
    void report(std::string text);

    void createKbd();
    void showKeypad();
    void clearNumKeypad();

    void createMe();
    void endTyping();

    Options initObj;
    TextField* InputValue = nullptr;
    DisplayObject* glowingPlate_ = nullptr;
    double glow_ = 0;
    Connection glowing_;
    /// The step of taking the focus that is under way: the wait, then the slide.
    Connection opening_;
    Weak<numericKeypad> keypad_;
    /// Active while the field is being edited: the keypad's keys, or the loss of the text focus.
    Connection editing_;
};

} // namespace tindrel
