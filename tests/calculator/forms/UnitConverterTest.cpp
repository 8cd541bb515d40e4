/*
 * Works the unit converter by touch: a value typed in one row must fill the others once its field
 * is left or confirmed. Further tests follow the form as it moves up for the keypad and back
 * again, and close it in the middle of those steps.
 */
#include "shell/QV.h"
#include "tests/calculator/forms/FormTest.h"

namespace tindrel {
namespace {

class UnitConverter : public FormTest {
protected:
    // Starts from the main screen, so a test that opens several quantities needs a restart between
    // them or has to tap them in the list itself.
    void open(std::string_view quantity)
    {
        tapPhrase("UnitConverter");
        tap(quantity);
    }
};

TEST_F(UnitConverter, EveryQuantityFillsEveryRowFromTheOneTyped)
{
    // Only some rows of each quantity are listed here. Typing "1." also shows that a trailing
    // point is dropped from the value when the field is confirmed.
    const struct {
        std::string_view quantity, code, typed;
        std::vector<std::pair<std::string_view, std::string_view>> rows;
    } cases[]{
        {"Length", "FT", "1", {{"M", "0.305 m"}, {"IN", "12 \""}, {"FT", "1 ft"}, {"YD", "0.333 yd"}}},
        {"Area", "HA", "1.", {{"M", "10000 m²"}, {"HA", "1 ha"}, {"AC", "2.47 acre"}}},
        {"Volume", "M", "1", {{"MM", "1000000000 mm³"}, {"L", "1000 lit"}, {"USG", "264.17 US Gallons"}}},
        {"Mass", "P", "2240", {{"KG", "1016.05 kg"}, {"IMT", "1 long t"}}},
        {"Speed", "KN", "10", {{"KMH", "18.52 km/h"}}},
        {"Pressure", "A", "1.23456", {{"A", "1.23456 Atm"}, {"T", "938.27 Torr"}}},
        {"Temperature", "C", "-40", {{"F", "-40 °F"}, {"K", "233.15 K"}}},
        {"Energy", "WH", "1", {{"J", "3600 J"}}},
    };
    tapPhrase("UnitConverter");
    for (const auto& [quantity, code, typed, rows] : cases) {
        tap(quantity);
        EXPECT_TRUE(shows(concat("Unit converter - ", quantity)));
        enter(code, typed);
        for (const auto& [row, text] : rows)
            EXPECT_EQ(shownIn(row), text) << quantity;
        // This looks at the whole screen, so it covers the rows that the table leaves out.
        EXPECT_FALSE(shows(" ")) << "a field of " << quantity << " has stayed empty";
        phone().back();
    }
    phone().back();
    EXPECT_EQ(texts("Level3"), Lines{});
    EXPECT_THAT(log(), testing::Each("screen-view karvo unitconverter"));
}

TEST_F(UnitConverter, LeavingAFieldConvertsFromItEvenWhenItIsEmpty)
{
    open("Temperature");
    focus("C");
    // Moving on from the empty C converts it as 0, which gives 32 °F.
    focus("F");
    EXPECT_EQ(shownIn("C"), "0 °C");
    EXPECT_EQ(shownIn("F"), "32 °F");

    // The 0 is appended to the 32 already in the field, making 320 °F, and (320 − 32) × 5/9 is 160
    // °C.
    press("0");
    confirm();
    EXPECT_EQ(shownIn("C"), "160 °C");
}

TEST_F(UnitConverter, TheLastFieldOfTheLongestFormStaysAboveTheKeypad)
{
    for (const PixelSize screen : {PixelSize{480, 854}, PixelSize{1080, 2400}, PixelSize{600, 800}}) {
        restart({.screen = screen});
        open("Area");
        scrollToEnd();
        focus("AC");
        // The field's lower edge must meet the keypad's upper edge to within one unit. After
        // confirm() the form has to be back at 0.
        EXPECT_NEAR(fieldBox("AC").bottom(), QV::LevelK->children().front()->y(), 1);
        press("640");
        confirm();
        EXPECT_EQ(shownIn("MI"), "1 mi²");
        EXPECT_EQ(QV::Level3->y(), 0);
    }
}

TEST_F(UnitConverter, ClosingAFormAtAnyMomentOfTheFocusStepsLeavesNothingBehind)
{
    tapPhrase("UnitConverter");
    for (Milliseconds delay{}; delay < slideTime; delay += 50ms) {
        tap("Area");
        focus("M");
        confirm();
        // focus() would wait until the steps are over, so the field is tapped directly and the
        // form closed after 0, 50 and so on up to 750 ms. The wait after back() gives steps still
        // pending the time to do harm.
        phone().tap(fieldBox("AC").center());
        wait(delay);
        phone().back();
        wait(slideTime);
        EXPECT_EQ(texts("LevelK"), Lines{}) << delay.count();
        EXPECT_EQ(QV::Level3->y(), 0) << delay.count();
    }
}

} // namespace
} // namespace tindrel
