/*
 * Tests the torch screen on a simulated phone: the lamp, and the display used as a coloured light.
 * Each shines steadily or blinks, by a switch of its own. The lamp is followed through the
 * hardware log, which is emptied after opening, and the display through the colour at one point of
 * the header, sampled every 200 ms.
 */
#include "shell/Main.h"
#include "tests/support/AppTest.h"

#include <algorithm>

namespace tindrel {
namespace {

using namespace testing;

constexpr Color black = 0x000000;
/// Where the torch screen itself is blue.
constexpr Point onHeader{240, 10};

class TorchTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        open();
    }

    void open()
    {
        tapPhrase("Torch");
        wait(500ms);
        log();
    }

    /// The display light's switch is the upper one, and the torch's the one painted last.
    void makeDisplayBlink()
    {
        const auto sights = phone().look().texts;
        phone().tap(std::ranges::find(sights, "No", &sim::Sight::label)->box.center());
    }

    std::vector<Color> colorsOverTicks(int count)
    {
        std::vector<Color> colors;
        while (std::ssize(colors) < count) {
            wait(200ms);
            colors.push_back(colorAt(onHeader));
        }
        return colors;
    }
};

TEST_F(TorchTest, TheTorchShinesOrBlinksUntilItIsTurnedOff)
{
    tapPhrase("TurnLightOn");
    // Switching to blinking does not touch a light that is already on: the log shows it lit
    // without a break until it is turned off.
    tap("No");
    wait(2s);
    tapPhrase("TurnLightOff");
    EXPECT_THAT(log(), ElementsAre("torch true", "torch false"));

    tapPhrase("TurnLightOn");
    // Blinking starts dark and changes every 500 ms. Looking 1 ms before each change sees off at
    // 499, on at 999 and off at 1499. The third change lights the lamp again, so the log ends with
    // one more true and false.
    for (const bool lit : {false, true, false}) {
        wait(499ms);
        EXPECT_EQ(hardware().torchLit, lit);
        wait(1ms);
    }
    tap("Yes");
    tapPhrase("TurnLightOff");
    wait(2s);
    EXPECT_THAT(log(), ElementsAre("torch true", "torch false", "torch true", "torch false"));
}

TEST_F(TorchTest, ALightThatIsOnBeforeTheScreenHasSettledCanStillBeTurnedOff)
{
    // Unlike open(), this does not wait before the tap, so the light goes off and on while the
    // screen is still settling. The button and the lamp must agree afterwards.
    Main::openTorch();
    tapPhrase("TurnLightOff");
    tapPhrase("TurnLightOn");
    wait(1s);
    EXPECT_TRUE(hardware().torchLit);
    EXPECT_TRUE(showsPhrase("TurnLightOff"));
}

TEST_F(TorchTest, WithoutALightTheScreenSaysSoAndItsScreenLightStillWorks)
{
    for (const auto& options : {sim::PhoneOptions{.without = {"torch"}}, {.without = {"camera"}}, {}}) {
        restart(options);
        // With all devices, another program has the camera.
        const auto held = options.without.empty()
                              ? devices().cameras->connect(devices().cameras->cameras().back(), {})
                              : nullptr;
        // The connection is held to the end of the round, so the camera stays taken while the
        // light is tried.
        open();
        tapPhrase("TurnLightOn");
        EXPECT_TRUE(showsPhrase("HardwareNotSupported"));
        EXPECT_THAT(log(), IsEmpty()) << "only the sensors are reported";
        tapPhrase("OK");
        EXPECT_TRUE(showsPhrase("TurnLightOn"));
        EXPECT_FALSE(showsPhrase("TurnLightOff"));

        wait(1s);
        tapNamed("swatch 4");
        EXPECT_EQ(colorAt(onHeader), 0xFF0000);
    }
}

TEST_F(TorchTest, OneColourIsSteadyOrBlinksUntilItIsTapped)
{
    const Color header = colorAt(onHeader);
    tapNamed("swatch 2");
    EXPECT_THAT(colorsOverTicks(2), Each(0xFF00FF));
    phone().tap(onHeader);

    makeDisplayBlink();
    tapNamed("swatch 4");
    // Blinking begins with the next tick, so until then the header looks as before.
    EXPECT_EQ(colorAt(onHeader), header);
    EXPECT_THAT(colorsOverTicks(4), ElementsAre(black, 0xFF0000, black, 0xFF0000));
    phone().tap(onHeader);
    EXPECT_THAT(colorsOverTicks(2), Each(header));
}

TEST_F(TorchTest, AllColoursComeUpAndNoneFollowsItself)
{
    tapNamed("swatch -1");
    const auto changing = colorsOverTicks(60);
    EXPECT_EQ(std::ranges::adjacent_find(changing), changing.end());
    EXPECT_THAT(std::set(changing.begin(), changing.end()), AllOf(SizeIs(7), Not(Contains(black))));
    phone().tap(onHeader);

    makeDisplayBlink();
    tapNamed("swatch -1");
    auto blinking = colorsOverTicks(60);
    // Half of the ticks are black. Taking them out brings the colours on either side together, so
    // the next check shows that none repeats across a dark tick.
    EXPECT_EQ(std::erase(blinking, black), 30);
    EXPECT_EQ(std::ranges::adjacent_find(blinking), blinking.end());
}

} // namespace
} // namespace tindrel
