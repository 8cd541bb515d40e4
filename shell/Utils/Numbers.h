#pragma once

#include <optional>
#include <string>

// Reading, rounding and writing numbers. None of it depends on the locale, and halves always round upward.
namespace tindrel::inline dornakUtils::inline Utilities {

/// The real number that the text begins with, after any white space.
std::optional<double> leadingNumber(std::string_view text);

/// The number that the text begins with, or 0. In a text without a point, an exponent counts only with its
/// sign, as `numberText` writes it: "1e+21" is that number, but "1e3" is 1.
double getNumber(std::string_view text);

/// The whole number that the text begins with, or 0. It saturates.
int getNumberInt(std::string_view text);

/// The shortest text that reads back as the same number: 2.5, 100, 1.2e-7, 1e+21, NaN, -Infinity.
std::string numberText(double number);

/// Rounds to a step of 0.5, or of 0.1 down to 1e-8; for any other step, to a whole number.
double roundNum(double num, double rounder);

/// Rounds for display: to 2 decimals from 1 upward, and to more, up to 6, the smaller the number is.
double roundNumExtra(double num);

/// The same with two more decimals.
double roundNumExtraSpec(double num);

/// For a divisor: 1 in place of 0.
constexpr double avoidZero(double number)
{
    return number == 0 ? 1 : number;
}

} // namespace tindrel::inline dornakUtils::inline Utilities
