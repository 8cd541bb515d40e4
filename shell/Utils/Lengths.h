#pragma once

#include <string>

namespace tindrel::inline dornakUtils::inline Utilities {

inline constexpr int inchesPerFoot = 12;
inline constexpr int partsPerInch = 32;

struct FeetAndInches {
    double feet;
    int inches;
    int thirtySeconds;
};

/// The step of the setting `PrecisionImperial`, in 32nds of an inch. Each precision doubles it.
int inchStep();

/// A length of 0 feet or more, rounded to that step.
FeetAndInches inFeetAndInches(double length);

/// The other way: feet, inches and 32nds of an inch as one length in feet.
constexpr double decimalFeet(double feet, double inches, double thirtySeconds)
{
    return feet + inches / inchesPerFoot + thirtySeconds / partsPerInch / inchesPerFoot;
}

/// A count of 32nds of an inch, 1 to 31, in lowest terms and with the inch mark: 3/16". Empty for 0.
std::string fractionText(int thirtySeconds);

/// A length in feet as 5' 3 1/2", rounded to the step of the setting `PrecisionImperial`. The separator
/// stands between whole inches and their fraction. Empty for NaN and for what rounds to 0.
std::string feetsToString(double feet, std::string_view separator = " ");

/// A length in yards as 2yd 1' 6".
std::string yardsToString(double yards);

} // namespace tindrel::inline dornakUtils::inline Utilities
