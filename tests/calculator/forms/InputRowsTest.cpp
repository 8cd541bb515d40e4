/*
 * Checks how one length is spread over the fields of a row, in metres with millimetres and in feet
 * with inches and a fraction. The rows are put straight on QV::Level3 and filled with setVal(),
 * and the test reads either the texts on the screen or the number from getVal().
 */
#include "calculator/forms/InputRows.h"

#include "shell/QV.h"
#include "tests/calculator/forms/FormTest.h"

#include <cmath>

namespace tindrel {
namespace {

struct LengthCase {
    int precision;
    double value;
    std::string_view shown;
};

class LengthRows : public FormTest {
protected:
    template <typename Row>
    void expectShown(std::string_view setting, std::initializer_list<LengthCase> cases)
    {
        for (const auto& [precision, value, shown] : cases) {
            // The precision is set before the row exists, so the row is built and filled under it.
            G::setSettings(setting, precision);
            auto& row = QV::Level3->add<Row>(formulaInput{"Length", "L"});
            row.setVal(value);
            EXPECT_EQ(shownIn("L"), shown) << value;
            // shownIn() finds a row by its variable, and each case uses "L", so the old row must
            // go before the next is added.
            row.removeFromParent();
        }
    }
};

TEST_F(LengthRows, MetresAreRoundedToThePrecisionAndCarry)
{
    // At precision 1, 123.3 mm becomes 123.5. At precision 5, 1980 mm rounds up to a full metre
    // and must read "2 m 0 mm", not "1 m 1000 mm". Negative and non-finite values leave the fields
    // blank.
    expectShown<inputMetrics>("PrecisionMetric", {
                                                     {0, 0.12345, "0 m 123.5 mm"},
                                                     {1, 0.1233, "0 m 123.5 mm"},
                                                     {3, 0.123, "0 m 125 mm"},
                                                     {5, 1.98, "2 m 0 mm"},
                                                     {0, 5e9 + 0.25, "5000000000 m 250 mm"},
                                                     {0, -1.25, "m mm"},
                                                     {0, NAN, "m mm"},
                                                     {0, INFINITY, "m mm"},
                                                 });
}

TEST_F(LengthRows, FeetAreRoundedToThePrecisionAndCarry)
{
    // 5.1 ft is 5 ft 1.2 inches, which precision 3 rounds to 1 1/4. 0.999 ft is 11.988 inches and
    // carries into the feet.
    expectShown<inputImperial>("PrecisionImperial", {
                                                        {0, 0.125, "0 ft 1 inch 1/2\""},
                                                        {0, 0.999, "1 ft 0 inch -"},
                                                        {3, 5.1, "5 ft 1 inch 1/4\""},
                                                        {5, 1.99, "2 ft 0 inch -"},
                                                        {0, 5e9 + 0.25, "5000000000 ft 3 inch -"},
                                                        {0, -1.26, "ft inch -"},
                                                        {0, INFINITY, "ft inch -"},
                                                    });
}

TEST_F(LengthRows, FeetBeyond32BitsReadBackAsTheyAreShown)
{
    auto& row = QV::Level3->add<inputImperial>(formulaInput{"Length", "L"});
    // 5e9 exceeds 32 bits and 1e21 even 64. The comparison is exact, as a quarter foot is exactly
    // 3 inches.
    for (const double feet : {5e9 + 0.25, 1e21, 1.5e30}) {
        row.setVal(feet);
        EXPECT_EQ(row.getVal(), feet);
    }
}

} // namespace
} // namespace tindrel
