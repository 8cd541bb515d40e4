/*
 * Drives the slider, the toggle, the number row and the combo box by touch, and checks their
 * state, their events and what the screen shows. Each test places its widgets on the blank third
 * level, and events noted there are read and cleared by the next call of reports.
 */
#include "shell/G.h"
#include "tests/widgets/WidgetTest.h"
#include "widgets/Combos/comboSelector.h"
#include "widgets/choosers/W0123.h"
#include "widgets/choosers/sliderz.h"
#include "widgets/choosers/yesNo.h"

namespace tindrel {
namespace {

using testing::ElementsAre;
using Choosers = WidgetTest;

TEST_F(Choosers, ASliderStaysInItsRangeAndRoundsHalvesUp)
{
    auto& slider = place<sliderz>(
        {0, 100}, sliderz::Options{.min = 1, .max = 8, .init = 1, .l = "x 1", .r = "x 8", .w = 64 + 280});
    EXPECT_FALSE(boxOf("x 1").intersects(boxOfNamed("knob")));
    note(slider, SliderzEvents::VALUE_CHANGED, &SliderzEvents::newValue);
    note(slider, SliderzEvents::VALUE_COMPLETED, &SliderzEvents::newValue);
    // The travel of 280 makes 40 for each of the seven steps. From 32, a move to 51 is 19/40 of a
    // step and stays at 1, while 52 is exactly half a step and gives 2. The release far to the
    // right stops at 8.
    phone().down({32, 118});
    phone().move({51, 118});
    phone().move({52, 600});
    phone().up({470, 600});
    EXPECT_THAT(reports(),
                ElementsAre("VALUE_CHANGED 1", "VALUE_CHANGED 2", "VALUE_CHANGED 8", "VALUE_COMPLETED 8"));
}

TEST_F(Choosers, AKnobThatStartsFarOutOfRangeCanStillBeReached)
{
    const auto& slider = place<sliderz>({10, 100}, sliderz::Options{.min = 10, .max = 200, .init = 900});
    EXPECT_EQ(slider.getVal(), 900);
    phone().drag(boxOfNamed("knob").center(), {240, 118}, 100ms);
    // The initial 900 is kept as it is until the knob moves; the drag to the middle then gives the
    // middle of the range, (10 + 200) / 2.
    EXPECT_EQ(slider.getVal(), 105);
}

TEST_F(Choosers, AToggleFlipsAndANumberRowChooses)
{
    const auto& toggle = place<yesNo>({10, 100}, yesNo::Options{.titl = "Blinking"});
    EXPECT_EQ(toggle.boundsOnStage().right(), 469.5);
    // The label shows the present state, so the tap goes to "No" to switch on and to "Yes" to
    // switch off.
    tap("No");
    EXPECT_EQ(toggle.getState(), 1);
    tap("Yes");
    EXPECT_EQ(toggle.getState(), 0);

    const auto& row = place<W0123>({10, 300}, "Pointers", 440, 9, 3);
    EXPECT_THAT(texts("Level3"), ElementsAre("No", "Blinking", "0", "1", "2", "3", "4", "5", "Pointers"));
    const auto isSelected = [&](const char* number) {
        // The corner of a number's box shows its background, which has the main colour only when
        // the number is chosen.
        return colorAt(boxOf(number).topLeft()) == G::mainColor;
    };
    EXPECT_TRUE(isSelected("2"));
    tap("5");
    EXPECT_EQ(row.getState(), 5);
    EXPECT_TRUE(isSelected("5"));
    EXPECT_FALSE(isSelected("2"));
}

TEST_F(Choosers, AComboBoxTakesItsChoiceFromAFullScreenList)
{
    const Choices choices{
        .Data = {{"Bell", 4}, {"<Horn>", 7, "loud_one"}}, .comboPrompt = "Choose", .comboPromptID = 4};
    auto& combo = place<twoLineComboSelector>(
        {10, 100}, twoLineComboSelector::Options{.title = "Alarm", .selector = choices});
    note(combo, ComboEvents::COMBO_CHANGED,
         [](const ComboEvents& event) { return event.ComboTxtValue + event.ComboTxt2Value; });

    tap("Choose");
    phone().back();
    // Leaving the list by the back key keeps the prompt's id.
    EXPECT_EQ(combo.getIntVal(), 4);
    tap("Choose");
    EXPECT_THAT(texts("Level4"), ElementsAre("Bell", "<Horn>"));
    tap("<Horn>");
    EXPECT_THAT(reports(), ElementsAre("COMBO_CHANGED loud_one<Horn>"));
    EXPECT_EQ(combo.getIntVal(), 7);
    EXPECT_EQ(combo.getVal(), "<Horn>");

    // The list closes itself after a choice, without help from the box that opened it, so removing
    // that box must not leave the list standing.
    tap("<Horn>");
    combo.removeFromParent();
    tap("Bell");
    EXPECT_THAT(texts("Level4"), ElementsAre()) << "the list closes though its box has gone";
}

} // namespace
} // namespace tindrel
