/*
 * Tests how sensor readings are put into words and drawn. Each screen test tilts or turns the
 * simulated phone, then compares the text on the screen with the place of the bubble, line or
 * needle, so the number and the picture cannot drift apart. Places are computed from the layout's
 * own scale and compared within a small tolerance.
 */
#include "instruments/Readings.h"
#include "tests/support/AppTest.h"

namespace tindrel {
namespace {

using namespace testing;

MATCHER_P2(IsNear, expected, tolerance, "")
{
    return distance(arg, expected) <= tolerance;
}

TEST(Readings, RoundHalvesUpwardAndDropWhatIsNeedless)
{
    // Halves go up, not away from zero: 2.25 gives 2.3 but -2.25 gives -2.2. A zero decimal is
    // dropped, and so is the minus of a value that rounds to zero.
    const std::pair<double, std::string_view> cases[]{
        {2.25, "2.3°"}, {-2.25, "-2.2°"}, {3.04, "3°"}, {-0.04, "0°"}, {-0.5, "-0.5°"}};
    for (const auto& [degrees, text] : cases)
        EXPECT_EQ(degreesText(degrees), text);
}

class SensorsTest : public AppTest {
protected:
    /// Of the circular level, the horizontal vial and the vertical one.
    std::vector<Point> bubbles()
    {
        std::vector<Point> centres;
        for (const sim::Sight& sight : phone().look().named) {
            if (sight.label == "mehur")
                centres.push_back(sight.box.center());
        }
        return centres;
    }

    bool isRedAt(Point point)
    {
        const Color color = colorAt(point);
        // Asks only that red exceeds green and blue by more than 60, so a blended edge of a red
        // line still counts.
        return color >> 16 > (color >> 8 & 0xFF) + 60 && color >> 16 > (color & 0xFF) + 60;
    }
};

TEST_F(SensorsTest, TheBubblesRunToTheHighSide)
{
    tapPhrase("Leveler");
    EXPECT_THAT(texts("Level3"), ElementsAre("0", "0", "0\n0"));
    const auto rest = bubbles();
    constexpr double vialScale = 460.0 / 2080;
    constexpr double dishScale = vialScale * 1.76;

    // The bubbles' offsets are in picture pixels.
    const struct {
        // The dish moves 12 picture pixels per degree, up to 360 from its centre in any direction:
        // at 30 and 30 that limit is split into 254.56 each way. A vial reaches its limit of 650
        // at 30 degrees, so 12.34 gives 267.37. A roll of 100 reads 80, while a pitch of -120 is
        // shown as it is.
        double pitch, roll;
        Lines readings;
        Point dish;
        double horizontal, vertical;
    } cases[]{
        {3, -12.34, {"-12.3°", "3°", "Roll: -12.3°\nPitch: 3°"}, {148.08, -36}, 267.37, -65},
        {0, 100, {"80°", "0°", "Roll: 80°\nPitch: 0°"}, {-360, 0}, -650, 0},
        {-120, 0, {"0°", "-120°", "Roll: 0°\nPitch: -120°"}, {0, 360}, 0, 650},
        {30, 30, {"30°", "30°", "Roll: 30°\nPitch: 30°"}, {-254.56, -254.56}, -650, -650},
    };
    for (const auto& [pitch, roll, readings, dish, horizontal, vertical] : cases) {
        phone().tilt(pitch, roll);
        EXPECT_EQ(texts("Level3"), readings);
        EXPECT_THAT(bubbles(), ElementsAre(IsNear(rest[0] + dish * dishScale, 0.01),
                                           IsNear(rest[1] + Point{horizontal * vialScale, 0}, 0.01),
                                           IsNear(rest[2] + Point{0, vertical * vialScale}, 0.01)));
    }
}

TEST_F(SensorsTest, ThePlumbLineCrossesBothScalesAtThePitch)
{
    tapPhrase("PlumbBob");
    constexpr Point pivot{480, 48 + 373};
    EXPECT_TRUE(isRedAt(pivot + polar(150, 180)));

    // Beyond 90 degrees the reading goes on but the line folds back: 100 is drawn at 180 - 100 =
    // 80. The roll of 45 must have no effect.
    const std::tuple<double, std::string, double> cases[]{
        {20, "20°", 20}, {100, "100°", 80}, {-30, "-30°", -30}};
    for (const auto& [pitch, reading, dip] : cases) {
        phone().tilt(pitch, 45);
        EXPECT_EQ(texts("Level3").back(), reading);
        EXPECT_TRUE(isRedAt(pivot + polar(150, 180 - dip))) << pitch;

        std::vector<double> numbersOnTheLine;
        for (const sim::Sight& text : phone().look().texts) {
            const double radius = distance(text.box.center(), pivot);
            // A number is on the line if the point at its own distance from the pivot along the
            // line falls on its centre. The two scales count in opposite directions, so a dip of
            // 20 meets 20 and 70.
            if (text.layer == "Level3" && distance(text.box.center(), pivot + polar(radius, 180 - dip)) < 0.1)
                numbersOnTheLine.push_back(std::stoi(text.label));
        }
        EXPECT_THAT(numbersOnTheLine, ElementsAre(std::abs(dip), 90 - std::abs(dip)));
    }
}

TEST_F(SensorsTest, TheNeedlePointsAtTheReading)
{
    tapPhrase("Compass");
    EXPECT_THAT(texts("Level3"), ElementsAre("0"));

    // The reading is 360 minus the heading, rounded to a tenth: 12.34 gives 347.66 and so 347.7,
    // and 359.96 leaves 0.04, shown as 0. A heading of exactly 0 reads 360.
    const std::pair<double, std::string> cases[]{
        {90, "270°"}, {0, "360°"}, {12.34, "347.7°"}, {359.96, "0°"}};
    for (const auto& [heading, reading] : cases) {
        phone().heading(heading);
        EXPECT_THAT(texts("Level3"), ElementsAre(reading));
        EXPECT_TRUE(isRedAt(Point{240, 427} + polar(90, -90 - heading))) << heading;
    }
}

} // namespace
} // namespace tindrel
