#pragma once

#include "shell/home/ToolScreen.h"

#include <array>

namespace tindrel {

class calcDisp;

/// The calculator's screen: the display, and under it four keypads that slide sideways.
class CalculatorSimple : public ToolScreen {
public:
    explicit CalculatorSimple(std::string_view initStr);

private:
    /// Each keypad's place in the row that they form, in screen widths from the main one.
    enum class Keypad { InchParts = -2, Inches = -1, Main = 0, Conversions = 1 };

    void addKeypads(const Rect& area);
    [[nodiscard]] std::array<std::pair<Keypad, Container*>, 4> keypads() const;
    [[nodiscard]] double restingX(Keypad keypad) const;
    void slideTo(Keypad keypad, Milliseconds time);

    void swipe(double offset);
    void pressMain(std::string_view id);
    void pressConversion(std::string_view from, std::string_view to);
    void pressInches(std::string_view id);
    void pressInchParts(std::string_view id);
    void choose(std::string_view menuEntry);
    void load(std::string_view json);

    calcDisp* calcDisplay = nullptr;
    Container* buttons1 = nullptr;          ///< the main keypad
    Container* buttons2 = nullptr;          ///< the conversions
    Container* buttons3 = nullptr;          ///< the inches
    Container* buttons4 = nullptr;          ///< the 32nds of an inch
    std::array<Container*, 2> subButtons{}; ///< the pages of the conversions
    /// The keypad that is in view or on its way there.
    Keypad onscreen = Keypad::Main;
};

} // namespace tindrel
