#pragma once

#include "calculator/keypad/arithmetic/KeyRules.h"

namespace tindrel {

struct ConvertedValue;

/// The calculator without its face: keys go in, and three lines of text come out.
/// After "=" the result is the value of the formula line, or "Error"; never another number.
class Calculator {
public:
    /// What a key leaves for the display to do, apart from showing the lines.
    enum class Reply { None, GroupStillOpen, NumberMissing, UseResult };

    /// What the key ft/in can do at present.
    enum class FeetAndInches { Nothing, AddInches, ShowResult };

    Calculator(formulaItems& items, std::string_view startValue);

    [[nodiscard]] const std::string& formulaLine() const { return formulaLine_; }
    [[nodiscard]] const std::string& result() const { return finalCalculation; }
    [[nodiscard]] const std::string& note() const { return note_; }
    /// Whether the result stands, and no new expression has been begun.
    [[nodiscard]] bool isFinal() const { return isCalcFinal; }

    /// Applies one of the `KeyIds`, or a conversion key.
    [[nodiscard]] Reply run(std::string_view key);

    [[nodiscard]] FeetAndInches canFtInRun() const;
    /// Notes the result as feet and inches.
    void calcInches();
    /// These two add inches and 32nds of an inch to the whole feet that were typed last.
    void setInches(int inches) { inchValue = inches; }
    void setInchParts(int thirtySeconds);

    /// Takes an expression over as though it had just been typed.
    void load(Formula formula);

private:
    void clearAll();
    void clearLast();
    [[nodiscard]] Reply equals();
    void convert(const ConvertedValue& converted);
    void enter(std::string_view key);
    void showResult(double value, std::string note);
    void showFormula() { formulaLine_ = getFormulaString(items_.tokens()); }
    [[nodiscard]] bool isEmpty() const { return items_.getNoOfItems() == 0; }
    [[nodiscard]] bool hasFailed() const { return items_.getLastType() == TokenKind::Error; }

    formulaItems& items_;
    KeyRules rules_;
    std::string formulaLine_ = " ";
    std::string finalCalculation;
    std::string note_ = " ";
    bool isCalcFinal = true;
    int inchValue = 0;
};

} // namespace tindrel
