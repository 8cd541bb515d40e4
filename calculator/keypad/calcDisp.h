#pragma once

#include "calculator/keypad/arithmetic/Calculator.h"
#include "runtime/display/Container.h"

namespace tindrel {

class DisplayLine;

/// The calculator's display: the formula, the result and a note, on a panel. It takes the keys, says why
/// one cannot be obeyed, and raises BACK_PRESSED once the key Use has put the result on the clipboard.
class calcDisp : public Container {
public:
    calcDisp(double w, double h, Color color, std::string_view startValue);

    // As in `Calculator`.

    void run(std::string_view key);
    [[nodiscard]] Calculator::FeetAndInches canFtInRun() const { return calculator_.canFtInRun(); }
    void calcInches();
    void setInches(int inches) { calculator_.setInches(inches); }
    void setInchParts(int thirtySeconds);

    /// Stores the expression that was evaluated last.
    void saveCalc();
    /// Takes a stored expression over. False, with a message and no change, when it cannot be read.
    [[nodiscard]] bool loadCalc(std::string_view json);

private:
    void refresh();

    Calculator calculator_;
    DisplayLine* topText;
    DisplayLine* solutionText;
    DisplayLine* bottomText;
};

} // namespace tindrel
