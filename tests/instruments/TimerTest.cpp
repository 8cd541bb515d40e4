/*
 * Tests the countdown: how stored settings are read, and how the timer screen sets, runs, pauses
 * and ends one. Lengths are set with step buttons and read back as one joined text. Sounds are
 * followed through the phone's log and pending notifications. Several tests depend on simulated
 * time to the millisecond, with 50 ms for a tap.
 */
#include "instruments/time/Countdown.h"
#include "shell/Objects/zSettingsPrivate.h"
#include "tests/support/AppTest.h"

#include <cmath>

namespace tindrel {
namespace {

using namespace testing;

TEST(Countdown, DamagedSettingsReadAsTheirDefaults)
{
    for (const double time : {-1.0, 1e300, std::nan("")})
        EXPECT_EQ(Countdown::storedIn({.DefaultAlarmTime = time}).length, 0s);
    // Stored alarms count from 0 and files from 1, so 9 is the last valid one and gives Alarm10,
    // while -1 and 10 fall back to the first.
    for (const int alarm : {-1, 10})
        EXPECT_EQ(Countdown::storedIn({.DefaultAlarm = alarm}).alarmFile(), "Alarm01.mp3");
    EXPECT_EQ(Countdown::storedIn({.DefaultAlarm = 9}).alarmFile(), "Alarm10.mp3");
}

class TimerTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        open();
    }

    void open()
    {
        tapPhrase("Timer");
        // Reading the log also empties it, so a test finds there what happened after the screen
        // opened.
        log();
    }

    /// Taps the button with that label in the column of the unit: 'h', 'm' or 's'.
    void step(std::string_view label, char unit)
    {
        // Columns are 160 wide, so 'm' at index 1 covers 160 to 320. The same labels occur in
        // several columns, and the text's centre tells them apart.
        const double left = 160.0 * static_cast<double>(std::string_view{"hms"}.find(unit));
        for (const sim::Sight& text : phone().look().texts) {
            if (text.label == label && Rect{left, 0, 160, 854}.contains(text.box.center()))
                phone().tap(text.box.center());
        }
    }

    std::string setTime()
    {
        std::string time;
        // Joins the matching parts, as in "0 h5 m0 s". A running countdown's "00:00:05.000" does
        // not match and adds nothing.
        for (const std::string& text : texts("Level3"))
            time += Value(text, MatchesRegex("[0-9]+ [hms]")) ? text : "";
        return time;
    }

    void chooseAlarm(std::string_view from, std::string_view to)
    {
        tap(from);
        tap(to);
    }
};

TEST_F(TimerTest, StepsCarryAndBorrowButNeverGoBelowZero)
{
    // Each step starts from the result of the one before. A step that would go below zero is
    // refused, not cut to zero: 1 min less 5 min stays 1 min, while 1 min 1 s less 5 s borrows and
    // gives 56 s.
    const std::tuple<std::string_view, char, std::string> steps[]{
        {"-1", 's', "0 h0 m0 s"},  {"+1", 'm', "0 h1 m0 s"},   {"-5", 'm', "0 h1 m0 s"},
        {"+1", 's', "0 h1 m1 s"},  {"-5", 's', "0 h0 m56 s"},  {"-1", 'h', "0 h0 m56 s"},
        {"+1", 'h', "1 h0 m56 s"}, {"-1", 'm', "0 h59 m56 s"}, {"+5", 's', "1 h0 m1 s"},
        {"-5", 'm', "0 h55 m1 s"}, {"+5", 'm', "1 h0 m1 s"},   {"-1", 'h', "0 h0 m1 s"},
    };
    for (const auto& [label, unit, time] : steps) {
        step(label, unit);
        EXPECT_EQ(setTime(), time) << label << unit;
        EXPECT_EQ(showsPhrase("RunInBackground"), !time.starts_with("0 h0 m"));
    }
}

TEST_F(TimerTest, CountsDownWithAPauseAndRingsToTheEnd)
{
    tapNamed("play");
    EXPECT_EQ(setTime(), "0 h0 m0 s");

    step("+5", 's');
    chooseAlarm("Alarm 1", "Alarm 3");
    tapNamed("play");
    // Back does not stop a running count: 1950 ms and the 50 ms of the stop tap leave 3 of the 5
    // s.
    phone().back();
    wait(1950ms);
    tapNamed("stop");
    wait(1min);
    EXPECT_THAT(texts("Level3"), ElementsAre("00:00:03.000"));

    tapNamed("play");
    wait(2990ms);
    EXPECT_THAT(log(), IsEmpty());
    wait(30ms);
    EXPECT_TRUE(showsPhrase("CountdownCompleteAlert"));
    EXPECT_THAT(log(), ElementsAre("sound notification/sound/Alarm03.mp3"));

    tapPhrase("OK");
    tapNamed("play");
    EXPECT_THAT(texts("Level3"), ElementsAre("00:00:05.000"));
    tapNamed("stop");
    phone().back();
    EXPECT_THAT(texts("Level3"), IsEmpty());
    EXPECT_EQ(hardware().soundsPlaying, 1);

    restart();
    open();
    EXPECT_EQ(setTime(), "0 h0 m5 s");
    EXPECT_TRUE(shows("Alarm 3"));
}

TEST_F(TimerTest, APauseJustAfterTheEndEndsTheCountdown)
{
    step("+1", 's');
    tapNamed("play");
    const Point pause = boxOfNamed("stop").center();
    // The finger goes down before the end and comes up when no time is left but no frame has
    // noticed it. The pause then has to count as the end.
    phone().down(pause);
    wait(1000ms);
    ASSERT_FALSE(showsPhrase("CountdownCompleteAlert")) << "the end must fall between two frames";
    phone().up(pause);
    EXPECT_TRUE(showsPhrase("CountdownCompleteAlert"));
    EXPECT_EQ(setTime(), "0 h0 m1 s");
}

TEST_F(TimerTest, AResetIsSilent)
{
    step("+1", 's');
    tapNamed("play");
    tapNamed("reset");
    wait(2s);
    EXPECT_EQ(setTime(), "0 h0 m1 s");
    EXPECT_THAT(log(), IsEmpty());
}

TEST_F(TimerTest, AMinuteOrMoreCanRunInTheBackground)
{
    step("+1", 'm');
    tap("No");
    step("-1", 's');
    tapNamed("play");
    EXPECT_TRUE(shows("00:00:59.000"));

    tapNamed("reset");
    step("+1", 's');
    step("+1", 'h');
    tap("No");
    chooseAlarm("Alarm 1", "Alarm 2");
    tapNamed("play");
    EXPECT_THAT(texts("Level3"), IsEmpty());
    ASSERT_EQ(hardware().pendingNotifications.size(), 1);
    const Notification& alarm = hardware().pendingNotifications.front();
    // Some time has passed since play, so the remainder is a little under 61 min and is rounded
    // up.
    EXPECT_EQ(std::chrono::ceil<std::chrono::seconds>(alarm.fireAt - host().wallClock()), 61min);
    EXPECT_EQ(alarm.sound, "notification/sound/Alarm02");
}

TEST_F(TimerTest, WithoutNotificationsItStaysOnTheScreen)
{
    restart({.without = {"notifications"}});
    open();
    step("+1", 'm');
    tap("No");
    tapNamed("play");
    EXPECT_TRUE(shows("00:01:00.000"));
    phone().sleep(1min);
    EXPECT_TRUE(showsPhrase("CountdownCompleteAlert"));
}

TEST_F(TimerTest, APreviewLastsUntilItsEndOrTheNextAction)
{
    step("+5", 's');
    // The order matters: the third ending leaves Alarm 2 chosen, which the fourth preview then
    // plays, and play comes last because it starts the countdown. The log's last entry relies on
    // this.
    const std::array<Action, 4> endings{
        [this] { wait(sim::soundLength); }, [this] { tapNamed("preview stop"); },
        [this] { chooseAlarm("Alarm 1", "Alarm 2"); }, [this] { tapNamed("play"); }};
    for (const Action& end : endings) {
        tapNamed("preview play");
        EXPECT_EQ(hardware().soundsPlaying, 1);
        end();
        EXPECT_EQ(hardware().soundsPlaying, 0);
        EXPECT_FALSE(showsNamed("preview stop"));
    }
    EXPECT_EQ(log().back(), "sound notification/sound/Alarm02.mp3");
}

TEST_F(TimerTest, TheTenAlarmsAreThereAndAllDiffer)
{
    std::set<Bytes> sounds;
    // A missing file reads as empty and fails the size check; a duplicate vanishes in the set and
    // fails the count.
    for (int alarm = 0; alarm < Countdown::alarmCount; ++alarm)
        sounds.insert(
            readFile("app:/notification/sound/" + Countdown{.alarm = alarm}.alarmFile()).value_or(""));
    EXPECT_THAT(sounds, AllOf(SizeIs(10), Each(SizeIs(Gt(10'000)))));
}

} // namespace
} // namespace tindrel
