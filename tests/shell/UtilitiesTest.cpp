/*
 * Pins down the exact results of the helpers for numbers, lengths, texts, colours and phrases,
 * mostly as tables of input and expected output. Comparisons of floating-point values are exact,
 * since reading, writing and rounding have to agree to the last bit. The tests of lengths and
 * phrases run on the simulated phone because they go through the app's settings and its phrase
 * table; the others call plain functions.
 */
#include "shell/Utils/Utilities.h"
#include "shell/G.h"
#include "shell/Lang/Lang.h"
#include "shell/Utils/colorUtil.h"
#include "tests/support/AppTest.h"

#include <bit>
#include <cmath>
#include <random>

namespace tindrel {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

TEST(Numbers, AreReadFromTheStartOfAText)
{
    // Reading stops at the first character that does not fit, so "3,5" gives 3, and a text without
    // a number gives 0. An exponent without a sign counts after a fraction ("2.5e2" is 250) but
    // not after a bare integer ("1e3" is 1). Values too large become infinity, values too small 0.
    const std::pair<std::string, double> cases[]{
        {"12", 12},
        {" 12.5 mm", 12.5},
        {"3,5", 3},
        {"1e3", 1},
        {"2.5e2", 250},
        {".5", 0.5},
        {"5.", 5},
        {"-0.25", -0.25},
        {"+007", 7},
        {"", 0},
        {"-", 0},
        {".", 0},
        {"abc", 0},
        {"inf", 0},
        {"--5", 0},
        {"1e-7", 1e-7},
        {"1e+21", 1e21},
        {"-2e+", -2},
        {"1000000000000", 1e12},
        {"1e-999", 0},
        {"-1e+999", -infinity},
        {std::string(400, '9'), infinity},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(getNumber(text), number) << text;

    EXPECT_EQ(getNumberInt("12.7"), 12);
    EXPECT_EQ(getNumberInt(".5"), 0);
    // Values outside the 32-bit range end at its nearest limit instead of wrapping around.
    EXPECT_EQ(getNumberInt("99999999999"), 2147483647);
    EXPECT_EQ(getNumberInt("-99999999999"), -2147483648);
}

TEST(Numbers, AreWrittenInTheShortestFormThatReadsBack)
{
    // Plain digits are used from 0.000001 up to below 1e21, and an exponent beyond that. Negative
    // zero loses its sign.
    const std::pair<double, std::string> cases[]{
        {2.5, "2.5"},
        {100, "100"},
        {-0.0, "0"},
        {0.000001, "0.000001"},
        {1.2e-7, "1.2e-7"},
        {1e21, "1e+21"},
        {1e20, "100000000000000000000"},
        {0.1 + 0.2, "0.30000000000000004"},
        {std::nan(""), "NaN"},
        {-infinity, "-Infinity"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(numberText(number), text);

    // The fixed seed makes each run try the same numbers.
    std::mt19937_64 random(1);
    for (int i = 0; i < 2000; ++i) {
        // Odd rounds take random bits. The shift clears the sign and the top bit of the exponent,
        // so the number is finite, not negative and below 2. Even rounds climb from 1e-25 to
        // nearly 1e25 and so pass through both notations.
        const double number = i % 2 ? std::bit_cast<double>(random() >> 2U) : std::pow(10, i / 40.0 - 25);
        ASSERT_EQ(getNumber(numberText(number)), number) << numberText(number);
    }
}

TEST(Numbers, RoundWithHalvesUpwardAndByTheirMagnitude)
{
    struct Case {
        double number, forDisplay, finer;
    };
    // Halves go up, not away from zero: 1.125 gives 1.13 but -1.125 gives -1.12. The double
    // nearest to 1.005 lies just below it and so rounds to 1. Below 1, three digits are kept after
    // the leading zeros for display and five in the finer form. 1e307 must not overflow on the
    // way.
    constexpr Case cases[]{{1.125, 1.13, 1.125},
                           {-1.125, -1.12, -1.125},
                           {1.005, 1, 1.005},
                           {0.123456789, 0.123, 0.12346},
                           {0.0123456789, 0.0123, 0.012346},
                           {0.00123456789, 0.00123, 0.0012346},
                           {-0.000123456789, -0.000123, -0.00012346},
                           {1e307, 1e307, 1e307},
                           {infinity, infinity, infinity}};
    for (const auto& [number, forDisplay, finer] : cases) {
        EXPECT_EQ(roundNumExtra(number), forDisplay);
        EXPECT_EQ(roundNumExtraSpec(number), finer);
    }
    EXPECT_EQ(roundNum(0.25, 0.5), 0.5);
    EXPECT_EQ(roundNum(-0.25, 0.5), 0);
    EXPECT_EQ(roundNum(1.23456, 0.001), 1.235);
    // A step of 7 gives the whole number 3, not a multiple of 7.
    EXPECT_EQ(roundNum(2.5, 7), 3);
    // This is the largest double below one half. Adding 0.5 and taking the floor would give 1,
    // because the sum itself rounds up to 1.
    EXPECT_EQ(roundHalfUp(0.49999999999999994), 0);
}

using Lengths = AppTest;

TEST_F(Lengths, AreWrittenInFeetAndInchesAtTheSetPrecision)
{
    struct Case {
        double feet;
        std::string text;
        int precision = 0;
        std::string separator = " ";
    };
    // Precision 0 means sixteenths: 5.1 feet are 5' and 1.2", and 0.2 is nearest to 3/16.
    // Precision 3 gives quarters, and the unknown 77 acts like 0. A fraction that rounds up
    // carries on, so 2.999 becomes 3'. What rounds to nothing gives an empty text, without a minus
    // sign.
    const Case cases[]{
        {0.5, "6\""},
        {5 + 3.5 / 12, "5' 3 1/2\""},
        {5.1, "5' 1 3/16\""},
        {1.0 / 96, "1/8\""},
        {2.999, "3'"},
        {3.5 / 12, "3-1/2\"", 0, "-"},
        {1 + 0.5 / 12, "1' 0 1/2\"", 0, "-"},
        {5.1, "5' 1 1/4\"", 3},
        {5.99, "6'", 5},
        {5.1, "5' 1 3/16\"", 77},
        {0.001, ""},
        {-0.001, ""},
        {-5.5, "-5' 6\""},
        {1e12, "1000000000000'"},
        {std::nan(""), ""},
        {infinity, "Infinity"},
    };
    for (const auto& [feet, text, precision, separator] : cases) {
        // The precision is a setting that outlasts the case, so each case sets its own. The last
        // one leaves 0, which the yards below rely on.
        G::setSettings("PrecisionImperial", precision);
        EXPECT_EQ(feetsToString(feet, separator), text) << feet;
    }

    // Rounding does not carry into the yards: 2.99999 is written as 2yd 3'. The space after `yd`
    // stays even when nothing follows.
    for (const auto& [yards, text] : {std::pair{2.0, "2yd "},
                                      {2.5, "2yd 1' 6\""},
                                      {0.25, "9\""},
                                      {2.99999, "2yd 3'"},
                                      {-2.5, "-2yd 1' 6\""}})
        EXPECT_EQ(yardsToString(yards), text);
}

TEST(Texts, AreTrimmedAndConverted)
{
    // Inner white space stays, and a no-break space does not count as white space.
    EXPECT_EQ(trim("\t a \n b\u00a0\r\n"), "a \n b\u00a0");
    EXPECT_TRUE(isEmptyString(" \t\n"));
    EXPECT_EQ(intToHexColor(0x0C5FBB), "0c5fbb");
    // A JSON array becomes one line per element, with numbers rewritten in their shortest form, so
    // 2.50 turns into 2.5.
    EXPECT_EQ(addBr(longTextFromDatabase(R"([" a",2.50,"c "])")), "a<br/>2.5<br/>c");
    EXPECT_EQ(longTextFromDatabase("[]"), "");
    // A text that is no valid JSON comes back unchanged.
    EXPECT_EQ(longTextFromDatabase("[2 + 3"), "[2 + 3");
}

TEST(Colors, MoveTowardWhiteOrBlack)
{
    // Each channel loses a quarter and the fraction is dropped: 0x5F is 95, which gives 71.25 and
    // so 0x47.
    EXPECT_EQ(colorUtil::darkenColor(0x0C5FBB, 25), 0x09478C);
    // Each channel moves 80 percent of its way to 255: 12 + 0.8 * 243 is 206.4, which gives 0xCE.
    EXPECT_EQ(colorUtil::brightenColor(0x0C5FBB, 80), 0xCEDFF1);
    EXPECT_EQ(colorUtil::brightenColor(0x0C5FBB, 150), 0xFFFFFF);
    EXPECT_EQ(colorUtil::darkenColor(0x0C5FBB, std::nan("")), 0x0C5FBB);
}

using Phrases = AppTest;

TEST_F(Phrases, AreLookedUpByTheirExactId)
{
    // Of two phrases with the same id the later one wins. An id that is not found comes back as
    // itself, while a phrase that is there but empty gives an empty text.
    readPhrases(
        R"(<Phrases><Phrase Id="a">old</Phrase><!-- x --><Phrase Id="a"><![CDATA[<u>new</u>]]></Phrase>
                   <Phrase Id="none"/></Phrases>)");
    EXPECT_EQ(getLang("a"), "<u>new</u>");
    EXPECT_EQ(getLang("A"), "A");
    EXPECT_EQ(getLang("none"), "");
    EXPECT_EQ(getLang("Leveler"), "Leveler");
}

} // namespace
} // namespace tindrel
