#pragma once

#include <string>
#include <vector>

namespace tindrel {

/// The texts of the tokens that are no numbers.
namespace calcSymbols {

inline constexpr std::string_view addition = "+";
inline constexpr std::string_view subtraction = "-";
inline constexpr std::string_view multiplication = "x";
inline constexpr std::string_view division = "÷";
inline constexpr std::string_view open = "(";
inline constexpr std::string_view close = ")";
inline constexpr std::string_view PI = "π";
inline constexpr std::string_view perc = "%";
inline constexpr std::string_view sqrt = "√";
inline constexpr std::string_view squared = "²";
inline constexpr std::string_view cubed = "³";
inline constexpr std::string_view error = "Error";
/// The label of the sign key; never a token.
inline constexpr std::string_view plmin = "±";

} // namespace calcSymbols

enum class TokenKind {
    None, ///< where the list has no token
    Number,
    Operand, ///< one of the four operators
    Open,
    Close,
    Symbol,  ///< π or %
    Special, ///< √ before a group, ² or ³ after a value
    Error,   ///< the only token after an evaluation that gave no number
};

/// One token of the calculator's expression.
struct formulaItem {
    TokenKind typ = TokenKind::None;
    std::string val;
    /// Shown in place of `val` unless empty: a length that was entered in feet and inches.
    std::string disp;

    /// Whether this is that one of the `calcSymbols`.
    [[nodiscard]] bool is(std::string_view symbol) const { return val == symbol; }
    [[nodiscard]] bool isNumber() const { return typ == TokenKind::Number; }

    friend bool operator==(const formulaItem&, const formulaItem&) = default;
};

using Formula = std::vector<formulaItem>;

/// The kind of token that one of the `calcSymbols` makes; any other text makes a number.
TokenKind kindOf(std::string_view val);

/// The tokens as the formula line shows them: 12 + (3 x 4)².
std::string getFormulaString(const Formula& formula);

/// The number that a token's text begins with, so that 1.2.3 is 1.2. NaN when there is none, and for one
/// too large to reckon with: an infinity would turn into a plausible 0 at the next division.
double getVal(std::string_view text);

} // namespace tindrel
