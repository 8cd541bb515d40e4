/*
 * Holds the unit symbols as shared constants, grouped by quantity. They are views of string
 * literals, so they stay valid for the whole run and can be kept without a copy. Several contain
 * characters such as ² or °, which take more than one byte in UTF-8, so `size()` is not the number
 * of characters shown.
 */
#pragma once

#include <string_view>

/// The symbols written after values and beside input fields. The `_short` forms fit on a calculator key.
namespace tindrel::measureUnits {

// Length
inline constexpr std::string_view meter = "m";
inline constexpr std::string_view milimeter = "mm";
inline constexpr std::string_view kilometer = "km";
inline constexpr std::string_view feet = "ft";
// A quotation mark, although the square and cubic inch below are written with "in".
inline constexpr std::string_view inch = "\"";
inline constexpr std::string_view yard = "yd";
inline constexpr std::string_view mile = "mi";

// Area
inline constexpr std::string_view square_meter = "m²";
inline constexpr std::string_view square_milimeter = "mm²";
inline constexpr std::string_view square_kilometer = "km²";
inline constexpr std::string_view square_inch = "in²";
inline constexpr std::string_view square_feet = "ft²";
inline constexpr std::string_view square_yard = "yd²";
inline constexpr std::string_view square_mile = "mi²";
inline constexpr std::string_view acre = "acre";
inline constexpr std::string_view hectare = "ha";

// Volume
inline constexpr std::string_view cubic_meter = "m³";
inline constexpr std::string_view liter = "lit";
inline constexpr std::string_view cubic_milimeter = "mm³";
inline constexpr std::string_view cubic_inch = "in³";
inline constexpr std::string_view cubic_feet = "ft³";
inline constexpr std::string_view cubic_yard = "yd³";
inline constexpr std::string_view usGallon = "US Gallons";
// Drops the "US", so the place that shows it has to make clear which gallon is meant.
inline constexpr std::string_view usGallon_short = "Gallon";

// Mass
inline constexpr std::string_view kilogram = "kg";
inline constexpr std::string_view gram = "g";
// A bare "t" is the metric tonne; the other two carry "short" or "long" to stay distinct from it.
inline constexpr std::string_view tonne = "t";
inline constexpr std::string_view pound = "lb";
inline constexpr std::string_view ounce = "oz";
inline constexpr std::string_view ustonne = "short t";
inline constexpr std::string_view ustonne_short = "sh. t";
inline constexpr std::string_view imptonne = "long t";

// Pressure
inline constexpr std::string_view atmosphere = "Atm";
inline constexpr std::string_view pascal = "Pa";
inline constexpr std::string_view milibar = "mb";
inline constexpr std::string_view torr = "Torr";
// A pressure in spite of its name: pound-force per square inch.
inline constexpr std::string_view poundforce = "lbf/in²";

// Temperature
inline constexpr std::string_view celsius = "°C";
inline constexpr std::string_view fahrenheit = "°F";
// Kelvin takes no degree sign, unlike the two scales above.
inline constexpr std::string_view kelvin = "K";

// Speed
inline constexpr std::string_view mps = "m/s";
inline constexpr std::string_view kmph = "km/h";
inline constexpr std::string_view fps = "ft/s";
inline constexpr std::string_view miph = "mi/h";
inline constexpr std::string_view mach = "mach";
inline constexpr std::string_view knot = "kn";

// Energy
inline constexpr std::string_view joule = "J";
inline constexpr std::string_view kilojoule = "kJ";
// The converter's factor for CAL, 0.239006 to the joule, is that of the small calorie of about
// 4.184 J; its KCAL is a thousand of them.
inline constexpr std::string_view cal = "Cal";
inline constexpr std::string_view kcal = "kCal";
inline constexpr std::string_view whatthour = "Wh";
inline constexpr std::string_view kwhattour = "kWh";

// Angle and ratio
inline constexpr std::string_view degree = "°";
inline constexpr std::string_view percent = "%";

} // namespace tindrel::measureUnits
