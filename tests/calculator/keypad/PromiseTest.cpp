// The calculator's one promise: the result line shows the value of the formula line, or "Error".

#include "calculator/keypad/arithmetic/Evaluation.h"
#include "calculator/keypad/arithmetic/StoredFormula.h"
#include "tests/calculator/keypad/Desk.h"
#include "tests/calculator/keypad/LineReader.h"
#include "tests/robustness/Effort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace tindrel {
namespace {

unsigned seedCount()
{
    return static_cast<unsigned>(effort(1500, 30'000));
}

class Dice {
public:
    explicit Dice(unsigned seed) : random_(seed) {}

    std::size_t below(std::size_t bound) { return random_() % bound; }

    std::string oneOf(std::string_view words)
    {
        const auto choices = split(words, ' ');
        return std::string{choices[below(choices.size())]};
    }

private:
    std::mt19937 random_;
};

/// Half a unit of the last decimal that a result of that size shows.
double displayError(double value)
{
    const double size = std::abs(value);
    return size < 0.001 ? 5e-9 : size < 0.01 ? 5e-8 : size < 0.1 ? 5e-7 : size < 1 ? 5e-6 : 5e-5;
}

/// "Error" is no way out: it is right only for a line without a value, or one beyond the calculator.
testing::AssertionResult keepsThePromise(const Calculator& calculator)
{
    const std::string_view line = calculator.formulaLine();
    const Reading reading = readLine(line.substr(0, line.size() - 1));
    const auto shown = readLine(calculator.result()).value;

    const bool kept = shown ? reading.value && std::abs(*shown - *reading.value) <=
                                                   displayError(*reading.value) + 1e-12 * reading.scale
                            : calculator.result() == "Error" && (!reading.value || reading.mayBeDeclined);
    if (kept)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << line << " shows " << calculator.result() << " but reads as "
                                       << (reading.value ? numberText(*reading.value) : "nothing");
}

/// Presses "=", and tells whether that evaluated something.
bool evaluates(Desk& desk)
{
    const bool pending = !desk.calculator.isFinal();
    desk.press("=");
    return pending && desk.calculator.isFinal();
}

/// Each seed draws its own few favourite keys, so that long runs of roots, brackets or C come up too. Keys
/// joined by "_" are pressed one after the other: a group that is likely to be below 0, and a group closed
/// with its root and a power, which must be taken in the order of the keys.
std::string favouriteKeys(Dice& dice)
{
    constexpr std::string_view all =
        "0 1 2 3 4 7 9 00 . 25 0.004 98765432 + - x ÷ + - x ÷ ( ( ) ) π ± % % 1/x "
        "1/x √ √ ² ³ (_0_- (_0_- )_√_² )_√_³ C C = = 6\"16 0\"0 11\"31 m-ft oz-kg AC";
    std::string keys{all};
    for (int favourite = 0; favourite < 8; ++favourite) {
        const std::string key = dice.oneOf(all);
        for (int weight = 0; weight < 8; ++weight)
            keys += concat(" ", key);
    }
    return keys;
}

void expectSameResultFromStorage(const Desk& desk)
{
    Desk other;
    other.calculator.load(formulaFromJson(desk.items.getLastFormula()).value());
    other.press("=");
    EXPECT_EQ(other.calculator.formulaLine(), desk.calculator.formulaLine());
    EXPECT_EQ(other.calculator.result(), desk.calculator.result());
}

TEST(CalculatorPromise, HoldsAfterEveryKeyOfRandomSequences)
{
    unsigned results = 0;
    for (unsigned seed = 0; seed < seedCount(); ++seed) {
        Dice dice{seed};
        const std::string keys = favouriteKeys(dice);
        Desk desk;
        std::string pressed;
        for (int step = 0; step < 40; ++step) {
            const std::string key = desk.calculator.result() == "Error" ? "C" : dice.oneOf(keys);
            pressed += concat(key, " ");
            if (key != "=") {
                desk.press(replaceAll(key, "_", " "));
            } else if (evaluates(desk) && desk.calculator.result() != "Error") {
                ASSERT_TRUE(keepsThePromise(desk.calculator)) << pressed;
                expectSameResultFromStorage(desk);
            }

            // What "=" would make of the line as it stands now, finished or not.
            if (desk.calculator.isFinal())
                continue;
            Desk trial;
            trial.calculator.load(desk.items.tokens());
            if (evaluates(trial)) {
                ASSERT_TRUE(keepsThePromise(trial.calculator)) << pressed << "=";
                results += trial.calculator.result() != "Error";
            }
        }
    }
    EXPECT_GT(results, 10 * seedCount()) << "the sequences hardly make expressions";
}

/// A formula line that is true to its result may still not be what the user asked for.
TEST(CalculatorPromise, InverseAndRootChangeNothingButTheLastValue)
{
    const std::map<std::string_view, double> values{
        {"16", 16}, {"π", std::numbers::pi}, {"( 3 + 2 x 3 )", 9}, {"( 1 + 4 √ x 3 )", 7}};

    for (const std::string_view before : {"", "5 + ", "5 - ", "5 x ", "5 ÷ ", "( 2 + 3 ) ÷ 4 √ ÷ "}) {
        const std::string start = Desk{before}.calculator.formulaLine();
        for (const auto& [operand, initial] : values) {
            // Each bit of `choices` picks one of the two keys.
            for (unsigned choices = 0; choices < 32; ++choices) {
                std::string keys = concat(before, operand);
                double value = initial;
                for (unsigned bit = 0; bit < 5; ++bit) {
                    const bool inverse = (choices >> bit & 1) != 0;
                    keys += inverse ? " 1/x" : " √";
                    value = inverse ? 1 / value : std::sqrt(value);
                }
                const double meant = *readLine(concat(before.empty() ? "" : start, numberText(value))).value;
                EXPECT_NEAR(getVal(Desk{keys + " ="}.calculator.result()), meant, 1e-4) << keys;
            }
        }
    }
}

TEST(CalculatorPromise, StoredTokensInAnyOrderGiveTheirValueOrNone)
{
    for (unsigned seed = 0; seed < seedCount(); ++seed) {
        Dice dice{seed};
        Formula tokens;
        for (std::size_t count = 1 + dice.below(8); count > 0; --count) {
            const std::string val = dice.oneOf("2 3 -5 7 π + - x ÷ ( ( ) ) % √ ² ³");
            // Two numbers in a row would read as one.
            if (kindOf(val) != TokenKind::Number || tokens.empty() || !tokens.back().isNumber())
                tokens.push_back({kindOf(val), val});
        }

        Desk desk;
        desk.calculator.load(tokens);
        for (std::size_t edits = dice.below(3); edits > 0; --edits)
            desk.press(dice.oneOf("1/x √ C ) ² 4"));
        // A percentage of a percentage has no agreed reading.
        const bool readable = std::ranges::count(tokens, "%", &formulaItem::val) < 2;
        if (evaluates(desk) && desk.calculator.result() != "Error" && readable) {
            ASSERT_TRUE(keepsThePromise(desk.calculator)) << getFormulaString(tokens);
        }
    }
}

TEST(CalculatorPromise, AVeryLongStoredExpressionDoesNotHang)
{
    Formula tokens{{TokenKind::Number, "0"}};
    for (int term = 0; term < 20'000; ++term) {
        for (const std::string val : {"+", "√", "(", "1", "x", "4", ")"})
            tokens.push_back({kindOf(val), val});
    }
    EXPECT_EQ(evaluate(tokens), 40'000);
}

} // namespace
} // namespace tindrel
