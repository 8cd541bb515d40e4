/*
 * Each key passes through run(), which clears, evaluates, converts or hands the key to the rules
 * that edit the token list. The list is shared with those rules, and the formula line is rebuilt
 * from it after each edit. A result outlives its tokens: equals() empties the list but keeps the
 * number, which the next expression may start from. An error is held as a token in the list, and
 * blocks other keys until it is cleared.
 */
#include "calculator/keypad/arithmetic/Calculator.h"

#include "calculator/keypad/arithmetic/ConversionKeys.h"
#include "calculator/keypad/arithmetic/Evaluation.h"
#include "calculator/keypad/arithmetic/KeyIds.h"
#include "shell/Utils/Lengths.h"
#include "shell/Utils/Numbers.h"
#include "shell/Utils/Texts.h"

#include <cmath>

namespace tindrel {
namespace {

constexpr std::string_view noInches = "0\"";

} // namespace

Calculator::Calculator(formulaItems& items, std::string_view startValue)
    : items_(items), rules_(items), finalCalculation(startValue)
{
}

Calculator::Reply Calculator::run(std::string_view key)
{
    // Both clearing keys are tested before hasFailed(), or nothing could end the failed state.
    if (key == KeyIds::clearAll)
        clearAll();
    else if (key == KeyIds::clearLast)
        clearLast();
    else if (hasFailed())
        return Reply::None;
    else if (key == KeyIds::equals)
        return equals();
    else if (key == KeyIds::use)
        return isEmpty() ? Reply::UseResult : Reply::None;
    else if (const auto converted = convertByKey(key, getVal(finalCalculation)))
        convert(*converted);
    else
        enter(key);
    return Reply::None;
}

Calculator::FeetAndInches Calculator::canFtInRun() const
{
    if (isCalcFinal)
        return FeetAndInches::ShowResult;
    // A result set as an exponent, such as 1e-7, is no number of whole feet either.
    const bool wholeFeet = items_.getLastType() == TokenKind::Number &&
                           items_.getLastValue().find_first_of(".e") == std::string::npos;
    return wholeFeet ? FeetAndInches::AddInches : FeetAndInches::Nothing;
}

void Calculator::calcInches()
{
    note_ = feetsToString(getVal(finalCalculation));
}

void Calculator::setInchParts(int thirtySeconds)
{
    if (canFtInRun() != FeetAndInches::AddInches)
        return;

    // The inches lengthen the feet, whatever their sign: -5 with 6 inches is -5.5, and -0 gives -0.5.
    const double feet = std::trunc(getVal(items_.getLastValue()));
    const double length = feet + std::copysign(decimalFeet(0, inchValue, thirtySeconds), feet);
    if (std::isnan(length))
        return;
    // A length that rounds to nothing, such as 0' 0", still reads as one, and not as "[]".
    const std::string text = feetsToString(length);
    // The token keeps decimal feet to reckon with and the bracketed text only for show: 5 with 6
    // inches is stored as 5.5.
    items_.updateLast(numberText(length), concat("[", text.empty() ? noInches : text, "]"));
    showFormula();
}

void Calculator::load(Formula formula)
{
    // This also drops the old result and note. It marks the calculator as final, so the flag can
    // be reset only afterwards.
    clearAll();
    rules_.startOver(std::move(formula));
    isCalcFinal = false;
    showFormula();
}

void Calculator::clearAll()
{
    // An error token goes with the rest of the list, which is what makes hasFailed() false again.
    rules_.startOver();
    isCalcFinal = true;
    showFormula();
    showResult(0, "");
}

void Calculator::clearLast()
{
    if (isEmpty() || hasFailed()) {
        clearAll();
        return;
    }
    rules_.removeLast();
    showFormula();
}

Calculator::Reply Calculator::equals()
{
    if (isEmpty())
        return Reply::None;
    if (rules_.awaitsClose())
        return Reply::GroupStillOpen;
    if (items_.getLastType() == TokenKind::Operand)
        return Reply::NumberMissing;

    // The tokens must be saved and evaluated before startOver() empties the list.
    items_.saveFormula();
    const double value = roundNumExtraSpec(evaluate(items_.tokens()));
    rules_.startOver();
    isCalcFinal = true;
    // The line is extended and not rebuilt, for the list is empty by now: 2 + 3 stays on show as 2
    // + 3=.
    formulaLine_ += KeyIds::equals;
    showResult(value, "");
    return Reply::None;
}

void Calculator::convert(const ConvertedValue& converted)
{
    // Only a standing result is converted; in the middle of an expression the key does nothing.
    if (!isEmpty())
        return;
    formulaLine_.clear();
    showResult(converted.value, converted.note);
}

void Calculator::enter(std::string_view key)
{
    // The last result goes along, since an operator or a power may take it as its first number.
    rules_.apply(key, finalCalculation);
    // A key that began no expression leaves the last one on show.
    if (isEmpty())
        return;
    isCalcFinal = false;
    showFormula();
}

void Calculator::showResult(double value, std::string note)
{
    // Division by zero and a malformed expression both end here, as an infinity or NaN. The token
    // is added after equals() has emptied the list, so it stands there alone.
    const bool failed = !std::isfinite(value);
    if (failed)
        items_.addNew(calcSymbols::error);
    finalCalculation = failed ? std::string{calcSymbols::error} : numberText(value);
    note_ = failed ? "" : std::move(note);
}

} // namespace tindrel
