/*
 * Tests the stopwatch's text format by itself, then the whole stopwatch by tapping on a simulated
 * phone and reading the times it shows. Each test of the fixture starts on the stopwatch's own
 * screen. A tap takes 50 ms of simulated time and counts from its end, so the expected readings
 * are exact sums of waits and taps.
 */
#include "instruments/time/RunningTime.h"
#include "tests/support/AppTest.h"

namespace tindrel {
namespace {

using namespace testing;

TEST(FormatTime, ShowsPaleMillisecondsAndTwoDigitsOfTheHours)
{
    EXPECT_EQ(formatTime(1'234'567ms), "00:20:34<font color='#dddddd'>.567</font>");
    // Hours wrap at 100, so 101 is shown as 01.
    EXPECT_EQ(formatTime(101h + 5ms), "01:00:00<font color='#dddddd'>.005</font>");
}

class StopwatchTest : public AppTest {
protected:
    static constexpr Point lapButton{150, 736};

    void SetUp() override
    {
        AppTest::SetUp();
        tapPhrase("Stopwatch");
    }

    /// The tap ends that long from now.
    void tapAfter(Milliseconds time, std::string_view name)
    {
        wait(time - 50ms);
        tapNamed(name);
    }
};

TEST_F(StopwatchTest, IsExactAfterAnHourWhetherFramesCameOrNot)
{
    tapNamed("play");
    wait(2s);
    EXPECT_THAT(texts("Level3"), ElementsAre(AnyOf("00:00:02.000", StartsWith("00:00:01.9"))));
    phone().sleep(59min);
    // 2 s, 59 min asleep and 58 s up to the end of the tap make exactly one hour.
    tapAfter(58s, "stop");
    wait(1min);
    EXPECT_THAT(texts("Level3"), ElementsAre("01:00:00.000"));
}

TEST_F(StopwatchTest, LapsLeaveThePausesOutAndStayUntilAReset)
{
    phone().tap(lapButton);
    tapNamed("play");
    wait(1450ms);
    phone().tap(lapButton);
    const Rect firstRow = boxOf("00:00:01.500");
    EXPECT_EQ(firstRow.x, 10 + 38 + 5) << "the margin, the mark's ring and a gap";
    // Reset changes nothing while the watch runs. It stops at 1500 + 250 + 250 = 2000 ms and the
    // pause of 9 s is left out, so the next lap falls at 2050 ms, 550 ms after the first.
    tapAfter(250ms, "reset");
    tapAfter(250ms, "stop");
    tapAfter(9s, "play");
    phone().tap(lapButton);
    tapNamed("stop");
    EXPECT_THAT(texts("Level3"),
                ElementsAre("00:00:02.100", "00:00:01.500", "00:00:02.050  (+00:00:00.550)"));

    tapNamed("reset");
    EXPECT_THAT(texts("Level3"), ElementsAre("00:00:00.000"));
    tapNamed("play");
    phone().tap(lapButton);
    EXPECT_EQ(texts("Level3").back(), "00:00:00.050");
    EXPECT_EQ(boxOf("00:00:00.050"), firstRow);
}

TEST_F(StopwatchTest, ALongListScrollsFromAnywhereToItsLastLap)
{
    tapNamed("play");
    // 40 taps of 50 ms put the last lap at 2.000 s.
    for (int lap = 0; lap < 40; ++lap)
        phone().tap(lapButton);
    tapNamed("stop");
    const std::string_view last = "00:00:02.000  (+00:00:00.050)";
    EXPECT_FALSE(shows(last));

    // Left of the marks, where there is no text to hold on to.
    for (int drag = 0; drag < 4; ++drag) {
        phone().drag({4, 600}, {4, 200}, 4s);
        wait(2s);
    }
    EXPECT_LE(boxOf(last).bottom(), boxOfNamed("play").y);
}

} // namespace
} // namespace tindrel
