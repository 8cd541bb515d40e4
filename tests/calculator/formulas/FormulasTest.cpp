/*
 * Tests the formulas and conversions without a screen: solveShape() and inEveryUnit() return rows,
 * and written() joins them into one line to compare. Names, order, rounding and units are
 * therefore all checked at once, and a result with no rows is the empty string.
 */
#include "calculator/formulas/ShapeFormulas.h"
#include "calculator/formulas/UnitConversion.h"
#include "shell/G.h"
#include "shell/Utils/Utilities.h"

#include <gtest/gtest.h>

namespace tindrel {
namespace {

/// "Area 6 m², Perimeter 10 m"
std::string written(const std::vector<resultRow>& rows)
{
    std::string text;
    // A row may lack a name or a unit, and trim() then removes the blank left at that end.
    for (const resultRow& row : rows)
        text += concat(text.empty() ? "" : ", ", trim(concat(row.t, " ", row.valueText(), " ", row.unit)));
    return text;
}

// The values are given by designated initialisers, which C++ accepts only in the order of the
// members' declaration. Those left out keep their defaults.
struct ShapeCase {
    std::string_view id;
    ShapeValues values;
    std::string_view expected;
};

void expectResults(UnitSystem system, std::initializer_list<ShapeCase> cases)
{
    // The settings are global, so they are reset to keep an earlier test's precision from changing
    // the rounded texts.
    G::SettingsPrivate = {};
    for (const auto& [id, values, expected] : cases)
        EXPECT_EQ(written(solveShape(id, values, system)), expected) << id;
}

TEST(ShapeFormulas, ImperialResultsGoOnInRelatedUnits)
{
    // 6.9 ft² is divided by 9 for square yards, and 10.6 ft is 10' 7.2", shown to the nearest
    // sixteenth as 7 3/16. The cube's 54 ft³ times 1728 / 231 gives 403.95 gallons.
    expectResults(
        UnitSystem::Imperial,
        {
            {"1-9-rectangle", {.W = 3, .L = 2.3}, "Area 6.9 ft², 0.767 yd², Perimeter 10.6 ft, 10' 7 3/16\""},
            // A gallon is 231 cubic inches.
            {"1-6-cube",
             {.W = 3, .L = 3, .H = 6},
             "Area 90 ft², 10 yd², Volume 54 ft³, 2 yd³, 403.95 US Gallons"},
            // An acre is a chain by a furlong.
            {"1-1-acreage", {.W = 66, .L = 660}, "Area 1 acre"},
        });
}

TEST(ShapeFormulas, ATrapezoidsParallelSidesMayComeInEitherOrder)
{
    constexpr std::string_view expected = "Height (h) 4 m, Perimeter 24 m, Area 28 m²";
    // The parallel sides differ by 6 and both legs are 5, so the height is √(25 − 9) = 4 and the
    // area 7 × 4. Swapping A and B only changes the sign of the difference.
    expectResults(UnitSystem::Metric, {
                                          {"1-17-trapezoid", {.D = 5, .A = 10, .B = 4, .C = 5}, expected},
                                          {"1-17-trapezoid", {.D = 5, .A = 4, .B = 10, .C = 5}, expected},
                                      });
}

TEST(ShapeFormulas, TwoOfRiseRunAndAngleGiveTheThird)
{
    // A zero stands for the value sought: 4 × tan 60° is 6.93 and 1 / tan 30° is 1.73. When rise
    // and run are both given, the angle of 10 is ignored and 45° computed. A lone angle gives no
    // rows.
    expectResults(
        UnitSystem::Metric,
        {
            {"1-10-riserun", {.W = 4, .H = 0, .D = 60}, "Rise 6.93 m"},
            {"1-10-riserun", {.W = 0, .H = 1, .D = 30}, "Run 1.73 m"},
            {"1-10-riserun", {.W = 1, .H = 1, .D = 10}, "Angle 45 °, Slope 100 %, Slope length 1.41 m"},
            {"1-10-riserun", {.W = 0, .H = 0, .D = 30}, ""},
        });
}

TEST(ShapeFormulas, ImpossibleShapesGiveNoNumber)
{
    // Sides 1, 1 and 3 cannot meet, so the area is NaN while the perimeter is still their sum.
    // Parallel sides of equal length leave the trapezoid's height undetermined. An arc of height 0
    // yields half its chord as radius and zeros for the rest. Values left out differ from zeros,
    // as the empty rectangle gives NaN, and an unknown id gives no rows.
    expectResults(UnitSystem::Metric,
                  {
                      {"1-12-triangle", {.A = 1, .B = 1, .C = 3}, "Area NaN m², Perimeter 5 m"},
                      {"1-17-trapezoid",
                       {.D = 3, .A = 4, .B = 4, .C = 3},
                       "Height (h) NaN m, Perimeter 14 m, Area NaN m²"},
                      {"1-3-arcradius",
                       {.H = 0, .A = 4},
                       "Radius (r) 2 m, Arc length (L) 0 m, Area 0 m², Angle (A) 0 °"},
                      {"1-9-rectangle", {}, "Area NaN m², Perimeter NaN m"},
                      {"1-4", {}, ""},
                  });
}

// The expected values follow from the units' definitions: an inch is 25.4 mm, a pound 0.45359237 kg.
TEST(UnitConversion, AgreesWithTheUnitsDefinitions)
{
    // Values below 1 keep three significant digits, as in 0.000305, and larger ones two decimals,
    // while the unit converted from keeps its value in full, as 31.999 does. A number such as
    // "3-8" is not enough to name a quantity, since length and energy share it.
    const struct {
        std::string_view quantity, code;
        double value;
        std::string_view expected;
    } cases[]{
        {"3-8-length", "MI", 1, "M 1609.34, MM 1609344, KM 1.61, FT 5280, IN 63360, YD 1760, MI 1"},
        {"3-8-length", "FT", 1, "M 0.305, MM 304.8, KM 0.000305, FT 1, IN 12, YD 0.333, MI 0.000189"},
        {"3-6-area", "AC", 1,
         "M 4046.86, MM 4046856422.4, KM 0.00405, HA 0.405, FT 43560, IN 6272640, YD 4840, MI 0.00156, AC 1"},
        {"3-7-volume", "YD", 1, "M 0.765, MM 764554857.98, FT 27, IN 46656, YD 1, L 764.55, USG 201.97"},
        {"3-10-mass", "UST", 1, "KG 907.18, G 907184.74, T 0.907, P 2000, O 32000, UST 1, IMT 0.893"},
        {"3-5-pressure", "MB", 1000, "A 0.987, P 100000, MB 1000, T 750.06, PF 14.5"},
        {"3-6-temperature", "F", -40, "C -40, F -40, K 233.15"},
        {"3-6-temperature", "K", 373.15, "C 100, F 212, K 373.15"},
        {"3-6-temperature", "F", 31.999, "C -0.000556, F 31.999, K 273.15"},
        {"3-7-speed", "MIH", 60, "MS 26.82, KMH 96.56, FS 88, MIH 60, MCH 0.0782, KN 52.14"},
        {"3-8-energy", "KCAL", 2, "J 8367.99, KJ 8.37, CAL 2000, KCAL 2, WH 2.32, KWH 0.00232"},
        {"3-8-energy", "KWH", 0.001, "J 3600, KJ 3.6, CAL 860.42, KCAL 0.86, WH 1, KWH 0.001"},
        {"3-8", "M", 1, ""},
    };
    for (const auto& [quantity, code, value, expected] : cases)
        EXPECT_EQ(written(inEveryUnit(quantity, code, value)), expected);
}

} // namespace
} // namespace tindrel
