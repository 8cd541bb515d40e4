/*
 * Presses keys on a Desk by their labels and compares what the calculator shows and replies with
 * written-out literals. Tables of cases go through expectShown, which gives each row a calculator
 * of its own, so rows do not depend on their order. Tests that need replies or the stored text
 * hold one Desk, and there each press builds on the ones before. The last two tests turn to the
 * stored text: what is kept after an evaluation, and which texts are refused when read back.
 */
#include "calculator/keypad/arithmetic/ConversionKeys.h"
#include "calculator/keypad/arithmetic/StoredFormula.h"
#include "tests/calculator/keypad/Desk.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tindrel {
namespace {

using Reply = Calculator::Reply;

// The default of `result` is what a fresh calculator shows, so a row of two strings also claims
// that nothing has been evaluated, or that clearing has wiped it.
struct Shown {
    std::string_view keys;
    std::string_view formula;
    std::string_view result = "0";
};

void expectShown(std::initializer_list<Shown> cases)
{
    for (const auto& [keys, formula, result] : cases) {
        const Desk desk{keys};
        EXPECT_EQ(trim(desk.calculator.formulaLine()), formula) << keys;
        EXPECT_EQ(desk.calculator.result(), result) << keys;
    }
}

TEST(Calculator, ReckonsInTheUsualOrderAndRoundsBySize)
{
    // The sign set by ± is part of the number, so -5² is 25. What follows a second point does not
    // count: 1.2 + 7 = 8.2. Smaller results show more decimals: four for π, five for 2 ÷ 3, eight
    // for 1 ÷ 3000.
    expectShown({
        {"2 + 3 x 4 =", "2 + 3 x 4=", "14"},
        {"( 2 + 3 ) x 4 =", "(2 + 3) x 4=", "20"},
        {"2 x ( 3 + 4 ) ² =", "2 x (3 + 4)²=", "98"},
        {"( 2 + 7 ) √ - ( 2 ) ³ =", "√(2 + 7) - (2)³=", "-5"},
        {"( 2 + 7 ) √ ² =", "√(2 + 7)²=", "9"},
        {"( 5 - 5 ) √ ³ =", "√(5 - 5)³=", "0"},
        {"8 ÷ 2 ÷ 2 - 2 - 3 =", "8 ÷ 2 ÷ 2 - 2 - 3=", "-3"},
        {"5 ± ² =", "-5²=", "25"},
        {"π =", "π=", "3.1416"},
        {"2 ÷ 3 =", "2 ÷ 3=", "0.66667"},
        {"1 ÷ 3000 =", "1 ÷ 3000=", "0.00033333"},
        {"1.2.3 + 007 =", "1.2.3 + 007=", "8.2"},
        {"12345678901 + 1 =", "12345678901 + 1=", "12345678902"},
        {"1234500 x 10000000000000000000 = x 1 =", "1.2345e+25 x 1=", "1.2345e+25"},
    });
}

TEST(Calculator, APercentageIsAShareOfTheNumberBeforeIt)
{
    // With x and ÷ the share is worked out first as well: 10% of 200 is 20, so 200 x 20 = 4000 and
    // 200 ÷ 20 = 10. In the last row the first % has no number before its 10, and the last one
    // follows a percentage, so both are ignored.
    expectShown({
        {"200 + 10 % =", "200 + 10%=", "220"},
        {"200 - 10 % =", "200 - 10%=", "180"},
        {"200 x 10 % =", "200 x 10%=", "4000"},
        {"200 ÷ 10 % =", "200 ÷ 10%=", "10"},
        {"10 % + 5 % + 2 %", "10 + 5% + 2"},
    });
}

TEST(Calculator, WhatHasNoValueIsAnError)
{
    // An infinity must not vanish in a later step: 1 ÷ (5 ÷ 0) would otherwise end as 0. In the
    // last row C takes the + back, so 00 lengthens the text of the result, 1e+21, to 1e+2100,
    // which no double can hold.
    expectShown({
        {"5 ÷ 0 + 1 =", "5 ÷ 0 + 1=", "Error"},
        {"1 ÷ ( 5 ÷ 0 ) =", "1 ÷ (5 ÷ 0)=", "Error"},
        {"4 ± √ =", "√(-4)=", "Error"},
        {"4 ± √ ² =", "√(-4)²=", "Error"},
        {"( 2 - 6 ) √ ² =", "√(2 - 6)²=", "Error"},
        {"( 2 - 6 ) √ ³ =", "√(2 - 6)³=", "Error"},
        {"1 + . =", "1 + .=", "Error"},
        {"( 2 + 3 1/x + 4 ) =", "(2 + (1 ÷ 3) + 4)=", "Error"},
        {"3 x ( 2 + 4 √ C ) =", "3 x (2 + √(4)=", "Error"},
        {"10000000 ³ = + C 00 =", "1e+2100=", "Error"},
    });

    // The percentage overflows, and dividing by that must not give 0.
    const std::string huge(200, '9');
    EXPECT_EQ(Desk{concat(huge, " ÷ ", huge, " % =")}.calculator.result(), "Error");
}

TEST(Calculator, OnlyClearingLeavesAnError)
{
    Desk desk{"5 ÷ 0 = 7 + ( π 1/x m-ft ="};
    EXPECT_EQ(desk.press("Use"), Reply::None);
    EXPECT_EQ(desk.calculator.formulaLine(), "5 ÷ 0=");
    EXPECT_EQ(desk.calculator.result(), "Error");
    expectShown({{"5 ÷ 0 = C", ""}, {"5 ÷ 0 = AC 3 =", "3=", "3"}});
}

TEST(Calculator, KeysThatDoNotFitAreIgnored)
{
    // An operator after an operator replaces it, so + x ÷ leaves ÷. The bracket key does not nest
    // groups, hence the second ( is dropped. A value takes one power, and after that neither a
    // root nor an inverse.
    expectShown({
        {"+ 1/x √ ² ³ 00 ± % ) =", ""},
        {". 5 + . 5 00", "0.5 + .500"},
        {"2 + 3 ) ( π", "2 + 3"},
        {"2 + x ± % ² √ 1/x ) ÷", "2 ÷"},
        {"( ( + π ) ± ² 00", "(00"},
        {"( 2 + ( 3 ) ) 4 . ± % ( π", "(2 + 3)"},
        {"π 1 ± % π ² ² ³ √ 1/x 1", "π²"},
        {"5 ± ± + 6 ±", "5 + -6"},
    });
}

TEST(Calculator, TheNextExpressionMayStartFromTheResult)
{
    expectShown({
        {"8 = + 2 =", "8 + 2=", "10"},
        {"8 = 1/x =", "(1 ÷ 8)=", "0.125"},
        {"9 = √ = ² = ³", "9³", "9"},
        {"8 = 3", "3", "8"},
        {"8 = ± % ) 00 =", "8=", "8"},
        {"8 = C", ""},
    });
}

TEST(Calculator, InverseAndRootActOnTheLastValue)
{
    // After ÷, the inverse of a group turns the operator into x instead of adding a fraction: 2 ÷
    // (1 ÷ 4) = 2 x 4 = 8.
    expectShown({
        {"π 1/x + π √", "(1 ÷ π) + √(π)"},
        {"( 2 + 3 ) 1/x =", "1 ÷ (2 + 3)=", "0.2"},
        {"7 1/x √ √ =", "√√(1 ÷ 7)=", "0.61479"},
        {"( 4 √ + 1 ) 1/x =", "1 ÷ (√(4) + 1)=", "0.33333"},
        {"( 4 √ + 7 ) √ =", "√(√(4) + 7)=", "3"},
        {"9 √ 1/x =", "1 ÷ √(9)=", "0.33333"},
        {"2 ÷ ( 3 + 1 ) 1/x =", "2 x (3 + 1)=", "8"},
    });
}

TEST(Calculator, ClearTakesBackOneTokenAndTheRootSignsOfABracket)
{
    // In the third row √√(9) goes in three steps: the closing bracket, the 9, then the opening
    // bracket with both roots.
    expectShown({
        {"12 + 34 C", "12 +"},
        {"( 2 + 3 ) C 0 ) =", "(2 + 30)=", "32"},
        {"1 + 9 √ √ C C C 4 =", "1 + 4=", "5"},
        {"( AC 5 + 3 =", "5 + 3=", "8"},
    });
}

TEST(Calculator, AnUnfinishedExpressionIsNeitherEvaluatedNorUsed)
{
    Desk desk;
    // The open group is reported ahead of the number that the + still lacks.
    EXPECT_EQ(desk.press("( 2 + ="), Reply::GroupStillOpen);
    EXPECT_EQ(desk.press("3 ) C ="), Reply::GroupStillOpen);
    EXPECT_EQ(desk.press(") x ="), Reply::NumberMissing);
    EXPECT_EQ(desk.press("2 m-ft Use"), Reply::None);
    EXPECT_EQ(desk.calculator.formulaLine(), "(2 + 3) x 2");
    EXPECT_EQ(desk.calculator.result(), "0");
    EXPECT_EQ(desk.press("= Use"), Reply::UseResult);
}

TEST(Calculator, InchesLengthenWholeFeet)
{
    // 5 feet and 6 16/32 inches are 5 + 6.5 / 12 = 5.5417. The minus of 0 ± has to last until the
    // inches arrive, or the second -3" would turn positive.
    expectShown({
        {"5 6\"16 =", "[5' 6 1/2\"]=", "5.5417"},
        {"5 ± 6\"0 =", "[-5' 6\"]=", "-5.5"},
        {"0 ± 3\"0 =", "[-3\"]=", "-0.25"},
        {"0 0\"0 =", "[0\"]=", "0"},
        {"0 ± 0\"0 + 1 =", "[0\"] + 1=", "1"},
        {"5 6\"0 ±", "-5.5"},
        {"5 6\"0 1", "5.51"},
        {"5 6\"0 √", "√(5.5)"},
        {"5.5 6\"0 + 6\"0", "5.5 +"},
    });

    using enum Calculator::FeetAndInches;
    EXPECT_EQ(Desk{"8 = x 2"}.calculator.canFtInRun(), AddInches);
    EXPECT_EQ(Desk{"5.5"}.calculator.canFtInRun(), Nothing);
    EXPECT_EQ(Desk{"1 ÷ 10000000 = x C"}.calculator.canFtInRun(), Nothing);
    EXPECT_EQ(Desk{"5.5 ="}.calculator.canFtInRun(), ShowResult);
}

TEST(Calculator, ConversionsAgreeWithTheDefinitionsOfTheUnits)
{
    constexpr double foot = 0.3048;
    constexpr double pound = 0.45359237;
    // In metres, square metres, cubic metres and kilograms. A unit that appears in unitPairs needs
    // an entry here, as at() throws for an unknown one.
    const std::map<std::string_view, double> size{
        {"m", 1},
        {"ft", foot},
        {"yd", 3 * foot},
        {"m²", 1},
        {"ft²", 0.09290304},
        {"yd²", 0.83612736},
        {"acre", 4046.8564224},
        {"ha", 1e4},
        {"km²", 1e6},
        {"mi²", 2589988.110336},
        {"m³", 1},
        {"ft³", 0.028316846592},
        {"yd³", 0.764554857984},
        {"lit", 0.001},
        {"Gallon", 0.003785411784},
        {"kg", 1},
        {"lb", pound},
        {"oz", pound / 16},
        {"sh. t", 2000 * pound},
    };

    for (const UnitPair& pair : unitPairs) {
        for (const auto& [from, to] : {std::pair{pair.from, pair.to}, std::pair{pair.to, pair.from}}) {
            const double known = 1e9 * size.at(from) / size.at(to);
            // The gallon's factor has six digits.
            const double tolerance = known * (pair.to == "Gallon" ? 3e-7 : 1e-8);
            EXPECT_NEAR(convertByKey(conversionId(from, to), 1e9).value().value, known, tolerance)
                << from << " to " << to;
        }
    }
}

TEST(Calculator, AConversionReplacesTheResultAndIsNoted)
{
    const auto note = [](std::string_view keys) { return Desk{keys}.calculator.note(); };
    EXPECT_EQ(note("2 = m-ft"), "2m = 6.5617ft = 6' 6 3/4\"");
    EXPECT_EQ(note("3 = m-yd"), "3m = 3.2808yd = 3yd 10 3/32\"");
    EXPECT_EQ(note("2 = yd-ft"), "2yd = 6ft");
    EXPECT_EQ(note("1 = Gallon-lit"), "1US Gallons = 3.7854lit");
    EXPECT_EQ(note("2 = m-ft + 1 ="), "");
    // Called directly because Desk splits its keys at blanks and would cut this label in two.
    EXPECT_EQ(convertByKey("sh. t-lb", 2).value().note, "2short t = 4000lb");

    // The second conversion works on the result of the first: 6 ft x 0.3048 = 1.8288. 308 nines
    // are close to 1e308, and 16 times that overflows.
    expectShown({{"2 = yd-ft ft-m", "", "1.8288"}, {std::string(308, '9') + " = lb-oz", "", "Error"}});
}

TEST(Calculator, TheLastEvaluatedExpressionIsKeptUntilANewToken)
{
    Desk desk{"2 6\"0 + ( 3 ) ² x π = AC"};
    // Compared as parsed JSON, so that blanks and the order of the fields do not matter.
    EXPECT_EQ(nlohmann::json::parse(desk.items.getLastFormula()), nlohmann::json::parse(R"json([
        {"typ": "number", "val": "2.5", "disp": "[2' 6\"]"}, {"typ": "operand", "val": "+", "disp": ""},
        {"typ": "open", "val": "(", "disp": ""}, {"typ": "number", "val": "3", "disp": ""},
        {"typ": "close", "val": ")", "disp": ""}, {"typ": "special", "val": "²", "disp": ""},
        {"typ": "operand", "val": "x", "disp": ""}, {"typ": "symbol", "val": "π", "disp": ""}])json"));

    desk.press("1");
    EXPECT_EQ(desk.items.getLastFormula(), "");
    desk.press("÷ 0 =");
    EXPECT_EQ(desk.items.getLastFormula(), "");
}

TEST(Calculator, AStoredTextThatIsNoListOfTokensIsRefused)
{
    // Nested deeply enough to exhaust the stack of a reader that calls itself for each bracket.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string_view text : std::initializer_list<std::string_view>{
             "", "2 + 3", "null", "[]", "[1]", "[null]", "[{}]", R"({"typ":"number","val":"1"})",
             R"([{"typ":"number","val":1}])", R"([{"val":"1"}])", R"([{"typ":"open","val":"7"}])",
             R"([{"typ":"operand","val":"^"}])", R"([{"typ":"error","val":"Error"}])",
             "[{\"typ\":\"number\",\"val\":\"\xff\"}]", R"([{"typ":"number","val":"1"})", deep})
        EXPECT_FALSE(formulaFromJson(text)) << text.substr(0, 50);
}

} // namespace
} // namespace tindrel
