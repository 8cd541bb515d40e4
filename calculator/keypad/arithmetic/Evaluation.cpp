#include "calculator/keypad/arithmetic/Evaluation.h"

#include "shell/Utils/Numbers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <optional>
#include <span>
#include <utility>

namespace tindrel {
namespace {

using enum TokenKind;

constexpr double noNumber = std::numeric_limits<double>::quiet_NaN();

/// A run of neighbouring tokens.
using Window = std::span<const formulaItem>;

formulaItem numberToken(double value)
{
    return {Number, numberText(value)};
}

double valueOf(const formulaItem& token)
{
    return getVal(token.val);
}

/// One pass from left to right: each window of those kinds for which `rule` has a value becomes that number,
/// which may at once be part of another window. So 8 ÷ 2 ÷ 2 and √√16 each take a single pass.
template <std::invocable<Window> Rule>
void reduce(Formula& formula, std::initializer_list<TokenKind> kinds, Rule rule)
{
    Formula reduced;
    const auto valueAtEnd = [&]() -> std::optional<double> {
        const Window window = Window{reduced}.last(std::min(kinds.size(), reduced.size()));
        return std::ranges::equal(window, kinds, {}, &formulaItem::typ) ? rule(window) : std::nullopt;
    };

    for (formulaItem& token : formula) {
        reduced.push_back(std::move(token));
        while (const auto value = valueAtEnd()) {
            reduced.resize(reduced.size() - kinds.size());
            reduced.push_back(numberToken(*value));
        }
    }
    formula = std::move(reduced);
}

std::optional<double> onlyIf(bool applies, double value)
{
    return applies ? std::optional{value} : std::nullopt;
}

double operate(double left, const formulaItem& operand, double right)
{
    if (operand.is(calcSymbols::addition))
        return left + right;
    if (operand.is(calcSymbols::subtraction))
        return left - right;
    return operand.is(calcSymbols::multiplication) ? left * right : left / right;
}

void doSymbols(Formula& formula)
{
    reduce(formula, {Symbol}, [](Window w) { return onlyIf(w[0].is(calcSymbols::PI), std::numbers::pi); });
    reduce(formula, {Number, Operand, Number, Symbol}, [](Window w) {
        const double base = valueOf(w[0]);
        const double share = base * valueOf(w[2]) / 100;
        return std::optional{std::isfinite(share) ? operate(base, w[1], share) : noNumber};
    });
}

void doPowers(Formula& formula, std::string_view symbol, double exponent)
{
    reduce(formula, {Number, Special},
           [&](Window w) { return onlyIf(w[1].is(symbol), std::pow(valueOf(w[0]), exponent)); });
}

void doCubes(Formula& formula)
{
    doPowers(formula, calcSymbols::cubed, 3);
}

void doSquareds(Formula& formula)
{
    doPowers(formula, calcSymbols::squared, 2);
}

void doSqrts(Formula& formula)
{
    const auto root = [](const formulaItem& sign, const formulaItem& number) {
        return onlyIf(sign.is(calcSymbols::sqrt), std::sqrt(valueOf(number)));
    };
    reduce(formula, {Special, Open, Number, Close}, [&](Window w) { return root(w[0], w[2]); });
    reduce(formula, {Special, Number}, [&](Window w) { return root(w[0], w[1]); });
}

void doOperands(Formula& formula, std::string_view one, std::string_view other)
{
    reduce(formula, {Number, Operand, Number}, [&](Window w) {
        return onlyIf(w[1].is(one) || w[1].is(other), operate(valueOf(w[0]), w[1], valueOf(w[2])));
    });
}

void doDivideMultiply(Formula& formula)
{
    doOperands(formula, calcSymbols::multiplication, calcSymbols::division);
}

void doAddSubtract(Formula& formula)
{
    doOperands(formula, calcSymbols::addition, calcSymbols::subtraction);
}

/// The value of numbers and operators alone. Whatever else is among them is left over, and spoils it.
double plainValue(Formula formula)
{
    doDivideMultiply(formula);
    doAddSubtract(formula);
    return formula.size() == 1 && formula[0].isNumber() ? valueOf(formula[0]) : noNumber;
}

/// Turns each group into its number. False when the brackets do not pair off on one level.
[[nodiscard]] bool doParentheses(Formula& formula)
{
    Formula outside;
    Formula group;
    bool inGroup = false;
    for (formulaItem& token : formula) {
        if (token.typ == (inGroup ? Open : Close))
            return false;
        if (token.typ == Close)
            outside.push_back(numberToken(plainValue(std::exchange(group, {}))));
        if (token.typ == Open || token.typ == Close)
            inGroup = !inGroup;
        else
            (inGroup ? group : outside).push_back(std::move(token));
    }
    formula = std::move(outside);
    return !inGroup;
}

void doPowersAndRoots(Formula& formula)
{
    doCubes(formula);
    doSquareds(formula);
    doSqrts(formula);
}

/// The keys set a root before its group and a power after it, so the root came first: √(2 - 6)² has no
/// value, as √(-4)² has none.
void doRootsAndPowers(Formula& formula)
{
    doSqrts(formula);
    doCubes(formula);
    doSquareds(formula);
}

} // namespace

double evaluate(Formula formula)
{
    doSymbols(formula);
    doPowersAndRoots(formula);
    if (!doParentheses(formula))
        return noNumber;
    // Once more, for the numbers that the groups have become.
    doRootsAndPowers(formula);
    return plainValue(std::move(formula));
}

} // namespace tindrel
