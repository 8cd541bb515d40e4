/*
 * Sorts token texts into kinds, joins tokens into the formula line and reads numbers out of them.
 * The kind follows from the text alone, so the typing rules and the stored form agree on it.
 */
#include "calculator/keypad/arithmetic/formulaItem.h"

#include "shell/Utils/Numbers.h"
#include "shell/Utils/Texts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tindrel {
namespace {

struct SymbolKind {
    std::string_view val;
    TokenKind typ;
};

// Each text may stand here once only, as the search stops at the first match.
constexpr auto symbols = std::to_array<SymbolKind>({
    {calcSymbols::addition, TokenKind::Operand},
    {calcSymbols::subtraction, TokenKind::Operand},
    {calcSymbols::multiplication, TokenKind::Operand},
    {calcSymbols::division, TokenKind::Operand},
    {calcSymbols::open, TokenKind::Open},
    {calcSymbols::close, TokenKind::Close},
    {calcSymbols::PI, TokenKind::Symbol},
    {calcSymbols::perc, TokenKind::Symbol},
    {calcSymbols::sqrt, TokenKind::Special},
    {calcSymbols::squared, TokenKind::Special},
    {calcSymbols::cubed, TokenKind::Special},
    {calcSymbols::error, TokenKind::Error},
});

} // namespace

TokenKind kindOf(std::string_view val)
{
    // The whole text must match: "-" is an operator, but "-5" is a number. Empty or senseless text
    // counts as a number too.
    const auto* const symbol = std::ranges::find(symbols, val, &SymbolKind::val);
    return symbol == symbols.end() ? TokenKind::Number : symbol->typ;
}

std::string getFormulaString(const Formula& formula)
{
    std::string line;
    for (const auto& [typ, val, disp] : formula) {
        if (!disp.empty())
            line += disp;
        else
            line += typ == TokenKind::Operand ? concat(" ", val, " ") : val;
    }
    return line;
}

double getVal(std::string_view text)
{
    const auto number = leadingNumber(text);
    // Callers get NaN and no exception, and it carries through their arithmetic until the result
    // is tested.
    return number && std::isfinite(*number) ? *number : std::numeric_limits<double>::quiet_NaN();
}

} // namespace tindrel
