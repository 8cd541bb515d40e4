/*
 * Holds the tokens of the expression being entered and, apart from them, a JSON copy of the last
 * one noted for saving. Each token's kind is worked out from its text, and the lookups read the
 * list from its end.
 */
#include "calculator/keypad/arithmetic/formulaItems.h"

#include "calculator/keypad/arithmetic/StoredFormula.h"

namespace tindrel {
namespace {

formulaItem token(std::string_view val)
{
    return {kindOf(val), std::string{val}};
}

} // namespace

void formulaItems::saveFormula()
{
    lastformula = formulaToJson(formula);
}

TokenKind formulaItems::getLastType(std::size_t n) const
{
    // Counting starts at 1 for the last token: of three tokens, n = 3 reads index 0, and n = 4
    // gives None.
    return n <= formula.size() ? formula[formula.size() - n].typ : TokenKind::None;
}

std::string formulaItems::getLastValue() const
{
    return formula.empty() ? "" : formula.back().val;
}

std::optional<std::size_t> formulaItems::findLastOpen() const
{
    if (getLastType() != TokenKind::Close)
        return std::nullopt;

    int depth = 0;
    // The test comes before the decrement, so the unsigned index stops at 0 without wrapping. For
    // "((2))" the depth runs 1, 2, 1, 0, which returns index 0.
    for (std::size_t index = formula.size(); index-- > 0;) {
        if (formula[index].typ == TokenKind::Close)
            ++depth;
        else if (formula[index].typ == TokenKind::Open && --depth == 0)
            return index;
    }
    return std::nullopt;
}

void formulaItems::addNew(std::string_view val)
{
    formula.push_back(token(val));
    lastformula.clear();
}

void formulaItems::addNewAt(std::string_view val, std::size_t index)
{
    formula.insert(formula.begin() + static_cast<std::ptrdiff_t>(index), token(val));
}

void formulaItems::updateAt(std::string_view val, std::size_t index)
{
    formula[index] = token(val);
}

void formulaItems::updateLast(std::string_view val, std::string disp)
{
    formula.back() = token(val);
    formula.back().disp = std::move(disp);
}

} // namespace tindrel
