/*
 * Tests the caliper on two levels: first the functions that lay out its ticks and limit the pixel
 * density, then the running screen, driven by simulated drags. The density starts at 150 pixels to
 * the inch, so sliding the jaw by 150 opens it 25.4 mm, and many expected readings follow from
 * that. Calibrating changes the density and stores it, so those tests also read the setting back
 * from the database.
 */
#include "instruments/caliper/Scales.h"
#include "runtime/core/Arithmetic.h"
#include "shell/G.h"
#include "tests/support/AppTest.h"

#include <algorithm>
#include <cmath>

namespace tindrel {
namespace {

using namespace testing;

/// One character for each tick: its label's last digit, or the tick's size.
std::string pattern(const std::vector<Mark>& marks)
{
    std::string text;
    // The size's value indexes the string, so the four characters must keep the order of the
    // enumeration.
    for (const Mark& mark : marks)
        text += mark.label ? std::to_string(*mark.label).back() : "|!,."[static_cast<int>(mark.size)];
    return text;
}

TEST(Scales, AreDividedAsOnARealRule)
{
    // At 254 pixels to the inch a millimetre is 10 pixels. The ticks fill twice the given length,
    // end excluded: 150 gives 300 pixels, so 30 ticks, from 0 to 29 mm.
    const auto metric = mainScale({.dpi = 254}, 150);
    EXPECT_EQ(pattern(metric), "0,,,,!,,,,1,,,,!,,,,2,,,,!,,,,");
    EXPECT_NEAR(metric[17].offset, 170, 1e-9);

    const auto imperial = mainScale({.dpi = 160, .metric = false}, 160);
    EXPECT_EQ(pattern(imperial), "0.,.!.,.|.,.!.,.1.,.!.,.|.,.!.,.");
    EXPECT_EQ(imperial[19].offset, 190);

    const auto vernier = vernierScale({.dpi = 254});
    // Fifty divisions share 49 mm, so each is 0.98 mm and the last tick lies at 490, not 500.
    EXPECT_EQ(pattern(vernier), "0,,,,1,,,,2,,,,3,,,,4,,,,5,,,,6,,,,7,,,,8,,,,9,,,,0");
    EXPECT_NEAR(vernier.back().offset, 490, 1e-9);
    EXPECT_EQ(pattern(vernierScale({.dpi = 254, .metric = false})), "0");
}

TEST(Scales, TheDensityStaysUsable)
{
    // Twenty pixels of dragging change the density by one, and dragging down lowers it. The result
    // is held between 30 and 2000: 31 - 35 ends at 30, and 1999 + 35 at 2000. NaN is neither below
    // nor above a limit, so it gets the default instead.
    EXPECT_EQ(calibratedDensity(31, 700), 30);
    EXPECT_EQ(calibratedDensity(1999, -700), 2000);
    EXPECT_EQ(usableDensity(-5), 30);
    EXPECT_EQ(usableDensity(NAN), 150);
}

class CaliperTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        tapPhrase("Measure");
    }

    /// It is painted after all the scales' numbers.
    std::string reading() { return texts("Level3").back(); }
    std::string stored(const std::string& setting)
    {
        return sql("SELECT value FROM Settings WHERE param = '" + setting + "'").at(0);
    }

    void dragFrom(Point from, double way) { phone().drag(from, from + Point{0, way}, 100ms); }
    // The jaw is looked up at each call, since an earlier slide has moved it.
    void slideJaw(double way) { dragFrom(boxOfNamed("shubTop").topLeft() + Point{150, 20}, way); }

    /// The middle, to a fraction of a pixel, of the tick that is drawn in that column near that height.
    double tickNear(const Picture& screen, double x, double y)
    {
        const auto green = [&](int row) { return static_cast<int>(screen.pixel(toInt(x), row) >> 8 & 0xFF); };
        const int middle = toInt(y);
        // The lighter of the rows 3 above and 3 below counts as bare paper. Each row between is
        // weighted by how much darker it is: equal ink in rows 10 and 11 gives (10.5 + 11.5) / 2 =
        // 11.
        const int paper = std::max(green(middle - 3), green(middle + 3));
        double ink = 0;
        double moment = 0;
        for (int row = middle - 2; row <= middle + 2; ++row) {
            ink += paper - green(row);
            moment += (paper - green(row)) * (row + 0.5);
        }
        EXPECT_GT(ink, 150) << "no tick near " << x << ", " << y;
        return moment / ink;
    }
};

TEST_F(CaliperTest, ReadsTheOpeningInBothUnits)
{
    EXPECT_EQ(reading(), "0");
    slideJaw(150);
    EXPECT_EQ(reading(), "25.4 mm");
    chooseFromMenu("SwitchMetricSystem");
    EXPECT_EQ(reading(), "1\"");
    EXPECT_EQ(stored("MetricSystem"), "1");
    slideJaw(75);
    EXPECT_EQ(reading(), "1-1/2\"");

    // The jaw stands at 150 + 75 = 225 pixels, so this slide would pass zero, and the jaw must
    // stop there.
    slideJaw(-300);
    EXPECT_EQ(reading(), "0");
    chooseFromMenu("SwitchMetricSystem");
    EXPECT_EQ(reading(), "0 mm");
    slideJaw(700);
    EXPECT_NEAR(boxOfNamed("shubTop").y, G::M.PROJH - 32, 0.01);
}

TEST_F(CaliperTest, TheDrawnScaleAndVernierSayWhatTheReadingSays)
{
    slideJaw(150);
    const Picture screen = phone().screenshot();
    const double odn = (G::M.PROJH - G::header1Height) / 1160;
    const double millimetre = 150 / 25.4;
    const double zero = G::header1Height + 131 * odn;
    const auto onBeam = [&](double mm) { return tickNear(screen, 480 - 135 * odn, zero + mm * millimetre); };
    const auto onVernier = [&](double mm) {
        return tickNear(screen, 480 - 152 * odn, zero + mm * millimetre);
    };

    // Numbered vernier ticks are 5 x 0.98 = 4.9 mm apart, so with the jaw at 25.4 the 4 lies at
    // 45.0, the 2 at 35.2 and the 6 at 54.8.
    EXPECT_NEAR((onVernier(25.4) - onBeam(0)) / millimetre, 25.4, 0.02);
    // The vernier's 4 meets the beam's 45 mm; its 2 and its 6 miss their marks by 0.2 mm.
    EXPECT_NEAR(onVernier(25.4 + 4 * 4.9), onBeam(45), 0.05);
    EXPECT_NEAR((onVernier(25.4 + 2 * 4.9) - onBeam(35)) / millimetre, 0.2, 0.02);
    EXPECT_NEAR((onVernier(25.4 + 6 * 4.9) - onBeam(55)) / millimetre, -0.2, 0.02);

    // The gap between the measuring faces is the grey band, and nothing else.
    int gap = 0;
    for (int y = 0; y < 400; ++y)
        gap += colorAt({480 - 400 * odn, y + 0.5}) == 0xEEEEEE ? 1 : 0;
    EXPECT_NEAR(gap, 150, 1);
}

TEST_F(CaliperTest, TheRulerFollowsTheFingerAndIsRemembered)
{
    chooseFromMenu("SwitchRuler");
    EXPECT_EQ(reading(), "0");
    phone().down({200, G::header1Height + 300});
    EXPECT_EQ(reading(), "50.8 mm");
    EXPECT_EQ(colorAt({200, G::header1Height + 300}), 0xFF0000);
    // This is below the end of the scale, so the reading stops at the 746 pixels under the header:
    // 746 / 150 x 25.4 = 126.3.
    phone().move({200, 850});
    EXPECT_EQ(reading(), "126.3 mm");
    phone().up({200, 10});
    EXPECT_EQ(reading(), "0 mm");

    restart();
    tapPhrase("Measure");
    // The ruler is not chosen again after the restart, so a tap can give a reading only if the
    // mode was restored.
    phone().tap({200, G::header1Height + 150});
    EXPECT_EQ(reading(), "25.4 mm");
    chooseFromMenu("SwitchRuler");
    EXPECT_EQ(reading(), "0");
    EXPECT_EQ(stored("shubler"), "0");
}

TEST_F(CaliperTest, EachCalibrationDragIsSavedOnce)
{
    // At 145 pixels the jaw will read exactly one inch once the drags have taken the density from
    // 150 to 140 and back up to 145.
    slideJaw(145);
    chooseFromMenu("CalibrationMode");
    chooseFromMenu("CalibrationMode");
    EXPECT_FALSE(showsNamed("shubTop"));
    dragFrom({300, 300}, 200);
    EXPECT_EQ(stored("DPI"), "140");
    dragFrom({300, 300}, -100);
    EXPECT_EQ(stored("DPI"), "145");

    tapPhrase("QuitCalibration");
    EXPECT_EQ(reading(), "25.4 mm");
    // Outside the mode a drag moves the jaw only; taken as calibration, it would have lowered the
    // density to 140.
    slideJaw(100);
    EXPECT_EQ(stored("DPI"), "145");
}

TEST_F(CaliperTest, CalibratingHoldsTheRulersLineAndEndsWithTheMode)
{
    chooseFromMenu("SwitchRuler");
    chooseFromMenu("CalibrationMode");
    dragFrom({300, 300}, 100);
    tapPhrase("QuitCalibration");
    EXPECT_EQ(reading(), "0 mm");

    chooseFromMenu("CalibrationMode");
    // Leaving the ruler must end calibration too, so that the next drag slides the jaw and the
    // density stays at 145.
    chooseFromMenu("SwitchRuler");
    slideJaw(145);
    EXPECT_EQ(reading(), "25.4 mm");
    EXPECT_EQ(stored("DPI"), "145");
}

TEST_F(CaliperTest, ADamagedDensityStillGivesAScale)
{
    sql("UPDATE Settings SET value = '0' WHERE param = 'DPI'");
    restart();
    tapPhrase("Measure");
    // The stored 0 is raised to the lowest density, 30, so 30 pixels make an inch.
    slideJaw(30);
    EXPECT_EQ(reading(), "25.4 mm");
}

TEST_F(CaliperTest, SaysWhenASettingCannotBeSaved)
{
    // The trigger makes SQLite abort each update of the table, so saving fails while reading still
    // works.
    sql("CREATE TRIGGER refuse BEFORE UPDATE ON Settings BEGIN SELECT RAISE(ABORT, 'refused'); END");
    chooseFromMenu("SwitchMetricSystem");
    EXPECT_TRUE(showsPhrase("SettingNotSaved"));
}

} // namespace
} // namespace tindrel
