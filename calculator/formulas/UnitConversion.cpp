/*
 * Converts one value into the units of its quantity by way of a base unit. Each quantity is a
 * table of units; `inEveryUnit` finds the table by id, brings the value to the base with `toBase`
 * of its own unit, and goes on to the others with their `fromBase`. An unknown quantity gives no
 * rows.
 */
#include "calculator/formulas/UnitConversion.h"

#include "calculator/formulas/conversions.h"
#include "shell/Utils/Numbers.h"

#include <algorithm>
#include <span>

namespace tindrel {
namespace {

using namespace conversions;

/// `count` of the unit make `bases` of the base unit. Keeping both avoids inexact factors such as 0.001.
struct Unit {
    std::string_view code;
    double count = 1;
    double bases = 1;
    /// What the unit reads where the base unit reads 0.
    double offset = 0;

    // The offset comes off before scaling and goes back on after it: 212 F is (212 - 32) / 1.8 =
    // 100 C, and from there 100 + 273.15 = 373.15 K.
    [[nodiscard]] constexpr double toBase(double value) const { return (value - offset) * bases / count; }
    [[nodiscard]] constexpr double fromBase(double value) const { return value / bases * count + offset; }
};

// The first unit of each quantity is its base.

constexpr Unit length[]{
    {"M"},
    {"MM", 1000},
    {"KM", 1, 1000},
    {"FT", Meter2Foot},
    {"IN", Meter2Inch},
    {"YD", Meter2Yard},
    {"MI", Meter2Mile},
};
constexpr Unit area[]{
    {"M"},
    {"MM", 1e6},
    {"KM", 1, 1e6},
    {"HA", 1, 1e4},
    {"FT", SQMeter2SQFoot},
    {"IN", SQMeter2SQInch},
    {"YD", SQMeter2SQYard},
    {"MI", SQMeter2SQMile},
    {"AC", SQMeter2acre},
};
constexpr Unit volume[]{
    {"M"},
    {"MM", 1e9},
    {"FT", CubMeter2CubFoot},
    {"IN", CubMeter2CubInch},
    {"YD", CubMeter2CubicYard},
    {"L", CubMeter2Liter},
    {"USG", CubMeter2USGallon},
};
constexpr Unit mass[]{
    {"KG"},
    {"G", Kilogram2Gram},
    {"T", Kilogram2Tone},
    {"P", Kilogram2Pound},
    {"O", Kilogram2Ounce},
    {"UST", Kilogram2USTonne},
    {"IMT", Kilogram2IMPTonne},
};
constexpr Unit pressure[]{
    {"A"},
    {"P", Atmosphere2Pascal},
    {"MB", Atmosphere2MiliBar},
    {"T", Atmosphere2Torr},
    {"PF", Atmosphere2PSI},
};
constexpr Unit temperature[]{
    {"C"},
    {.code = "F", .count = 1.8, .offset = 32},
    {.code = "K", .offset = 273.15},
};
constexpr Unit speed[]{
    {"MS"},
    {"KMH", 3.6},
    {"FS", Meter2Foot},
    {"MIH", 3600 * Meter2Mile},
    {"MCH", Meterpersec2Mach},
    {"KN", Meterpersec2Knot},
};
// The two larger units reuse the factor of the smaller one with 1000 bases: 1 / 3600 KWH makes
// 1000 J, so 1 KWH becomes 1 · 1000 · 3600 = 3600000 J.
constexpr Unit energy[]{
    {"J"},
    {"KJ", 1, 1000},
    {"CAL", Joule2Cal},
    {"KCAL", Joule2Cal, 1000},
    {"WH", Joule2Watthour},
    {"KWH", Joule2Watthour, 1000},
};

struct Quantity {
    std::string_view id;
    std::span<const Unit> units;
};

constexpr Quantity quantities[]{
    {"3-8-length", length}, {"3-6-area", area},         {"3-7-volume", volume},
    {"3-10-mass", mass},    {"3-5-pressure", pressure}, {"3-6-temperature", temperature},
    {"3-7-speed", speed},   {"3-8-energy", energy},
};

} // namespace

std::vector<resultRow> inEveryUnit(std::string_view quantityId, std::string_view code, double value)
{
    const auto* quantity = std::ranges::find(quantities, quantityId, &Quantity::id);
    if (quantity == std::end(quantities))
        return {};

    const auto own = std::ranges::find(quantity->units, code, &Unit::code);
    const double base = own == quantity->units.end() ? value : own->toBase(value);
    std::vector<resultRow> rows;
    // The row of the given unit returns the input untouched, since the way through the base and
    // the rounding could alter it. With an unknown code no row matches, so all of them are
    // computed and rounded.
    for (const Unit& unit : quantity->units)
        rows.push_back({.t = unit.code, .v = unit.code == code ? value : roundNumExtra(unit.fromBase(base))});
    return rows;
}

} // namespace tindrel
