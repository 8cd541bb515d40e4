#pragma once

#include "calculator/formulas/conversions.h"
#include "calculator/formulas/measureUnits.h"

#include <array>
#include <optional>
#include <string>

namespace tindrel {

/// Two units with a conversion key for either direction.
struct UnitPair {
    enum class Quantity { Length, Area, Volume, Mass };

    Quantity quantity;
    std::string_view from;
    std::string_view to;
    /// `per` of the first unit make `times` of the second.
    double times;
    double per = 1;
};

/// In the order of their keys.
inline constexpr auto unitPairs = [] {
    using namespace conversions;
    using namespace measureUnits;
    using enum UnitPair::Quantity;
    return std::to_array<UnitPair>({
        {Length, meter, feet, Meter2Foot},
        {Length, meter, yard, Meter2Yard},
        {Length, feet, yard, Meter2Yard, Meter2Foot},
        {Area, square_meter, square_feet, SQMeter2SQFoot},
        {Area, square_meter, square_yard, SQMeter2SQYard},
        {Area, square_meter, acre, SQMeter2acre},
        {Area, hectare, acre, SQMeter2acre * 10'000},
        {Area, square_feet, square_yard, SQFoot2SQYard},
        {Area, square_feet, acre, SQFoot2acre},
        {Area, square_yard, acre, SQYard2acre},
        {Area, square_kilometer, square_mile, SQMeter2SQMile * 1'000'000},
        {Volume, cubic_meter, cubic_feet, CubMeter2CubFoot},
        {Volume, cubic_meter, cubic_yard, CubMeter2CubicYard},
        {Volume, liter, usGallon_short, CubMeter2USGallon, CubMeter2Liter},
        {Volume, cubic_feet, cubic_yard, CubFoot2CubYard},
        {Volume, cubic_feet, usGallon_short, CubFoot2USGallon},
        {Volume, cubic_yard, usGallon_short, CubYard2USGallon},
        {Mass, kilogram, pound, Kilogram2Pound},
        {Mass, kilogram, ounce, Kilogram2Ounce},
        {Mass, kilogram, ustonne_short, Kilogram2USTonne},
        {Mass, pound, ounce, Pound2Ounce},
        {Mass, pound, ustonne_short, Pound2USTonne},
        {Mass, ounce, ustonne_short, Ounce2USTonne},
    });
}();

/// The id of the key that converts between two units: "m-ft".
std::string conversionId(std::string_view from, std::string_view to);

struct ConvertedValue {
    /// Rounded for display.
    double value;
    /// What was done: 2m = 6.5617ft = 6' 6 3/4".
    std::string note;
};

/// Nothing when the id is not that of a conversion key.
std::optional<ConvertedValue> convertByKey(std::string_view id, double value);

} // namespace tindrel
