/*
 * Checks what the instrument screens have in common: they report their opening, leave nothing
 * running when they go, and close with a message when their device is missing. A table gives each
 * screen its tile, its reported names and the taps that set it going, and the first test runs
 * through all of it. The fixture opens and uses a screen, then asks the simulated devices and the
 * timer queue whether everything is at rest.
 */
#include "shell/G.h"
#include "shell/Main.h"
#include "shell/QV.h"
#include "tests/support/AppTest.h"

#include <ranges>

// What holds for all the instruments alike.
namespace tindrel {
namespace {

using namespace testing;

// The use list may stay empty for a screen that starts working by being opened.
struct Instrument {
    std::string_view tile;
    /// As the screen reports itself, and as its opener does.
    std::string view;
    std::string openerView;
    /// Taps that set it going: of names, or else of phrases.
    std::vector<std::string_view> use;
};

const std::array<Instrument, 9> instruments{{
    {"Measure", "measure", "shubler", {"3dots", "CalibrationMode"}},
    {"Leveler", "leveler", "leveler"},
    {"PlumbBob", "plumb_bob", "plumbline"},
    {"Compass", "compass", "compass"},
    {"Stopwatch", "stopwatch", "stopwatch", {"play"}},
    {"Timer", "timer", "timer", {"preview play"}},
    {"PictureAlign", "picture_align", "picturealign", {"noflash"}},
    {"Magnifier", "magnifier", "magnifier", {"noflash"}},
    {"Torch", "torch", "torch", {"No", "TurnLightOn", "swatch -1"}},
}};

class InstrumentsTest : public AppTest {
protected:
    void openAndUse(const Instrument& instrument)
    {
        tapPhrase(instrument.tile);
        // Reading the log also empties it, and the exact match fixes the order: the screen reports
        // itself first, then its opener.
        EXPECT_THAT(log(), ElementsAre("screen-view karvo " + instrument.view,
                                       "screen-view karvo " + instrument.openerView));
        wait(500ms);
        // Each control is looked for only when its turn comes, because an earlier tap may have
        // brought it up, as 3dots does for CalibrationMode.
        for (const std::string_view control : instrument.use)
            showsNamed(control) ? tapNamed(control) : tapPhrase(control);
        wait(600ms);
    }

    void expectAtRest()
    {
        EXPECT_FALSE(devices().motion->running());
        EXPECT_FALSE(devices().heading->running());
        EXPECT_EQ(hardware().camerasConnected, 0);
        EXPECT_FALSE(hardware().torchLit);
        EXPECT_EQ(hardware().soundsPlaying, 0);
        EXPECT_TRUE(QV::LevelK->children().empty());
        // A tick that still repeats would be due within the next second, so the earliest waiting
        // timer has to lie beyond that.
        EXPECT_GT(phone().runtime().nextDue(), phone().now() + 1s) << "only the banner may still wait";
    }
};

TEST_F(InstrumentsTest, NothingStaysSubscribedLitOrTickingHoweverTheScreenGoes)
{
    // The second way removes the screen's contents directly, without a back press, so the clearing
    // up cannot depend on how the user leaves.
    const std::array<Action, 2> waysOut{[this] { phone().back(); }, [] { Main::cleanUp(QV::Level3); }};
    for (const Instrument& instrument : instruments) {
        for (const Action& leave : waysOut) {
            SCOPED_TRACE(instrument.tile);
            restart();
            openAndUse(instrument);
            leave();
            EXPECT_TRUE(QV::Level3->children().empty());
            expectAtRest();
        }
    }
}

TEST_F(InstrumentsTest, WithoutItsDeviceAScreenSaysSoAndCloses)
{
    // The tile, the missing device, as it is reported (a camera is told to the user only), and when the
    // screen closes.
    const std::tuple<std::string_view, std::string, std::string, Milliseconds> cases[]{
        {"Leveler", "motion", "devicemotion", 500ms},
        {"PlumbBob", "motion", "devicemotion", 500ms},
        {"PictureAlign", "motion", "devicemotion", 1000ms},
        {"Compass", "heading", "compass", 500ms},
        {"PictureAlign", "camera", "", 500ms},
        {"Magnifier", "camera", "", 500ms},
    };
    for (const auto& [tile, device, reported, closesAfter] : cases) {
        SCOPED_TRACE(tile);
        restart({.without = {device}});
        tapPhrase(tile);
        // The message comes 500 ms before the closing. Picture Align looks for its motion sensor
        // only after 500 ms, which is why that case takes 1000.
        wait(closesAfter - 1ms);
        EXPECT_TRUE(showsNamed("back"));
        wait(1ms);
        EXPECT_FALSE(showsNamed("back"));
        EXPECT_TRUE(showsPhrase("HardwareNotSupported"));
        const Lines reports = log();
        const int expectedReports = reported.empty() ? 0 : 1;
        // The two counts together demand that a missing sensor is reported exactly once and under
        // the right name, and a missing camera not at all.
        EXPECT_THAT(reports, Contains(HasSubstr("notsupported")).Times(expectedReports));
        EXPECT_THAT(reports, Contains("event notsupported " + reported).Times(expectedReports));
        tapPhrase("OK");
        wait(1s);
        expectAtRest();
    }
}

TEST_F(InstrumentsTest, ADelayedStepEndsWithItsScreen)
{
    restart({.without = {"motion", "heading"}});
    for (const auto open : {Main::openLeveler, Main::openCompass, Main::openPictureAlign, Main::openMagnifier,
                            Main::openTorch}) {
        // The stopwatch replaces the screen at once, before its delayed steps are due. If one
        // still ran, it could close the stopwatch, which is on top by then, or report a missing
        // device, so the test waits past them and expects an untouched stopwatch and an empty log.
        open();
        Main::openStopwatch();
        log();
        wait(2s);
        EXPECT_TRUE(shows("00:00:00.000"));
        EXPECT_THAT(log(), IsEmpty());
    }
}

TEST_F(InstrumentsTest, OnASquatScreenNothingIsHidden)
{
    restart({.screen = {800, 960}});
    for (const std::string_view tile : {"Leveler", "Torch"}) {
        tapPhrase(tile);
        const auto sights = phone().look().texts;
        const auto onTool = [](const sim::Sight& text) { return text.layer == "Level3"; };
        // Without this count the loop below would pass on a screen that shows no text at all.
        EXPECT_GE(std::ranges::count_if(sights, onTool), 3) << tile;
        for (const sim::Sight& text : sights | std::views::filter(onTool)) {
            EXPECT_GE(text.box.y, G::header1Height - 0.01) << text.label;
            EXPECT_LE(text.box.bottom(), G::M.PROJH) << text.label;
        }
        phone().back();
    }

    tapPhrase("Compass");
    EXPECT_NEAR(boxOfNamed("mapa").y, boxOf("0").bottom(), 0.01);
}

TEST_F(InstrumentsTest, TheCaliperAndTheTimerHaveHelp)
{
    tapPhrase("Measure");
    chooseFromMenu("Help");
    EXPECT_THAT(texts("Level4"), Contains("Calibrating"));
    // The first back closes the help, the second the caliper.
    phone().back();
    phone().back();

    tapPhrase("Timer");
    tapNamed("?");
    EXPECT_THAT(texts("Level4"), Contains("Counting down"));
}

} // namespace
} // namespace tindrel
