/*
 * Reads numbers from the start of a text, rounds them to decimal places and writes them in their
 * shortest form. Reading takes off white space and sign first and leaves the digits to
 * `std::from_chars`; writing takes the digits from `std::to_chars` and sets the point itself. The
 * two sides depend on each other: `numberText` writes an exponent with its sign because
 * `getNumber` looks for one.
 */
#include "shell/Utils/Numbers.h"

#include "runtime/core/Arithmetic.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace tindrel::inline dornakUtils::inline Utilities {
namespace {

constexpr std::string_view digits = "0123456789";

struct Signed {
    double sign;
    std::string_view rest;
};

Signed splitSign(std::string_view text)
{
    // `std::from_chars` skips no white space and takes no plus sign, so both go here. A text of
    // nothing but blanks leaves an empty rest.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = text.starts_with('-');
    return {negative ? -1.0 : 1.0, text.substr(negative || text.starts_with('+') ? 1 : 0)};
}

/// What a number comes to that is beyond the range of a double, on the one side or on the other.
double beyondRange(std::string_view number)
{
    const auto exponentMark = std::min(number.find_first_of("eE"), number.size());
    const auto point = std::min(number.find('.'), exponentMark);
    const double exponent = exponentMark < number.size() ? getNumberInt(number.substr(exponentMark + 1)) : 0;
    // The sum tells on which side of 1 the number lies. "1e400" gives 1 - 0 + 400, so infinity;
    // "0.001e-400" gives 1 - 4 - 400, so 0. A nonzero digit is always found, because zero is never
    // out of range.
    const double order =
        static_cast<double>(point) - static_cast<double>(number.find_first_not_of("0.")) + exponent;
    return order > 0 ? std::numeric_limits<double>::infinity() : 0;
}

double leadingWholeNumber(std::string_view text)
{
    const auto [sign, rest] = splitSign(text);
    // Cutting at the first character that is no digit makes 12 of "12.9" and 1 of "1e3".
    return sign * leadingNumber(rest.substr(0, rest.find_first_not_of(digits))).value_or(0);
}

bool hasSignedExponent(std::string_view text)
{
    const std::string_view rest = splitSign(text).rest;
    const std::string_view tail = rest.substr(std::min(rest.find_first_not_of(digits), rest.size()));
    return tail.size() > 2 && (tail[0] == 'e' || tail[0] == 'E') && (tail[1] == '+' || tail[1] == '-');
}

double roundToPlaces(double number, int places)
{
    constexpr std::array powers{1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    constexpr double firstWithoutFraction = 0x1p52;
    const double power = powers.at(static_cast<std::size_t>(places));
    // From 2^52 on a double has no fraction left to round, so the number goes back untouched.
    // Infinity and NaN fail the comparison and take the same way.
    return std::abs(number * power) < firstWithoutFraction ? roundHalfUp(number * power) / power : number;
}

int placesForDisplay(double number)
{
    // Each band that the number is below adds a place: 5 gets 2, 0.5 gets 3, 0.0005 gets 6.
    constexpr std::array bands{1.0, 0.1, 0.01, 0.001};
    return 2 + static_cast<int>(
                   std::ranges::count_if(bands, [&](double band) { return std::abs(number) < band; }));
}

/// Writes significant digits with the point after `point` of them, filling up with zeros on either side.
std::string plainNotation(std::string significant, int point)
{
    // The digits "15" become "0.015" with point -1, "1.5" with point 1 and "1500" with point 4.
    if (point <= 0)
        return "0." + std::string(static_cast<std::size_t>(-point), '0') + significant;
    const auto whole = static_cast<std::size_t>(point);
    return whole < significant.size() ? significant.insert(whole, 1, '.')
                                      : significant.append(whole - significant.size(), '0');
}

} // namespace

std::optional<double> leadingNumber(std::string_view text)
{
    const auto [sign, rest] = splitSign(text);
    // Keeps out "inf" and "nan", which `std::from_chars` would accept, and a second sign. A lone
    // point gets past this and fails below.
    if (rest.empty() || (rest[0] != '.' && digits.find(rest[0]) == std::string_view::npos))
        return std::nullopt;

    double magnitude = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), magnitude);
    if (error == std::errc::invalid_argument)
        return std::nullopt;
    // When out of range, `std::from_chars` leaves `magnitude` at 0, for a huge number as for a
    // tiny one, so the text itself has to decide.
    return sign * (error == std::errc::result_out_of_range ? beyondRange({rest.data(), end}) : magnitude);
}

double getNumber(std::string_view text)
{
    const bool real = text.find('.') != std::string_view::npos || hasSignedExponent(text);
    return real ? leadingNumber(text).value_or(0) : leadingWholeNumber(text);
}

int getNumberInt(std::string_view text)
{
    return toInt(leadingWholeNumber(text));
}

std::string numberText(double number)
{
    if (std::isnan(number))
        return "NaN";
    if (number < 0)
        return std::string{"-"}.append(numberText(-number));
    // Negative zero is not below 0 and ends up here as "0". Infinity must leave before the
    // scientific form is searched for its "e".
    if (number == 0 || std::isinf(number))
        return number == 0 ? "0" : "Infinity";

    std::array<char, 32> buffer{};
    const std::string_view shortest{
        buffer.data(),
        std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::scientific).ptr};
    std::string mantissa{shortest.substr(0, shortest.find('e'))};
    const int exponent = getNumberInt(shortest.substr(mantissa.size() + 1));
    if (exponent < -6 || exponent >= 21)
        return mantissa + (exponent < 0 ? "e" : "e+") + std::to_string(exponent);

    std::erase(mantissa, '.');
    // 250 is "2.5e+02" at first: the digits "25" with exponent 2, so the point belongs after 3
    // digits.
    return plainNotation(std::move(mantissa), exponent + 1);
}

double roundNum(double num, double rounder)
{
    // A half is no power of ten, so it is rounded by doubling: 2.3 becomes 4.6, then 5, then 2.5.
    if (rounder == 0.5)
        return roundHalfUp(num * 2) / 2;
    constexpr std::array steps{1.0, 0.1, 0.01, 0.001, 0.0001, 0.00001, 0.000001, 1e-7, 1e-8};
    // The step's position in the list is its number of decimals, 2 for 0.01. The match is exact,
    // so a computed step such as 0.1 * 0.1 is not found.
    const auto* const step = std::ranges::find(steps, rounder);
    return roundToPlaces(num, step == steps.end() ? 0 : static_cast<int>(step - steps.begin()));
}

double roundNumExtra(double num)
{
    return roundToPlaces(num, placesForDisplay(num));
}

double roundNumExtraSpec(double num)
{
    // At most 6 + 2 places, which is the last power that `roundToPlaces` holds.
    return roundToPlaces(num, placesForDisplay(num) + 2);
}

} // namespace tindrel::inline dornakUtils::inline Utilities
