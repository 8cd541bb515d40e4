/*
 * Opens a drop-down list from its box and checks where the list lies, how it scrolls and what
 * closes it. Each test opens the list through openAt, which makes a new box and collects its
 * choices; the box is on the third level and the list on the fifth, so the two can be checked
 * apart.
 */
#include "widgets/SimplestCombo/SimplestCombo.h"

#include "shell/G.h"
#include "shell/QV.h"
#include "shell/Utils/Utilities.h"
#include "tests/support/AppTest.h"
#include "widgets/input/numericKeypad.h"

namespace tindrel {
namespace {

class DropDown : public AppTest {
protected:
    /// Opens the list of a new box, whose entries are "n0", "n1" and so on.
    void openAt(double y, int count)
    {
        std::vector<SimpleComboEntry> entries;
        for (int id = 0; id < count; ++id)
            entries.push_back({id, concat("n", std::to_string(id))});
        QV::Level3->removeAll();
        box = &makePosition(QV::Level3->add<SimplestCombo>(entries, 120), 100, y);
        box->listen(*box, SimpleComboEvents::SIMPLE_COMBO_CHANGED,
                    [this](const SimpleComboEvents& choice) { choices.push_back(choice.strIDValue); });
        tap("n0");
    }

    // Flings the list by 250 within 50 ms, then waits long enough for the glide to run out.
    void scrollToEnd(double fromY)
    {
        phone().drag({150, fromY}, {150, fromY - 250}, 50ms);
        wait(11s);
    }

    SimplestCombo* box = nullptr;
    Lines choices;
};

constexpr double rowPadding = 6;
constexpr double boxHeight = 42;

TEST_F(DropDown, AShortListTouchesItsBoxOnTheSideWithMoreRoom)
{
    // Here the room above the box equals the room below, and the list opens downwards. One unit
    // lower there is more room above, so it opens upwards.
    const double middle = (G::M.PROJH - boxHeight) / 2;
    openAt(middle, 3);
    EXPECT_NEAR(boxOf("n0").y - rowPadding, middle + boxHeight, 0.01);
    phone().back();

    openAt(middle + 1, 3);
    EXPECT_NEAR(boxOf("n2").bottom() + rowPadding, middle + 1, 0.01);
}

TEST_F(DropDown, ALongListScrollsToItsLastRowAndReportsTheChoice)
{
    openAt(100, 32);
    scrollToEnd(700);
    tap("n31");
    EXPECT_EQ(choices, Lines{"n31"});
    EXPECT_EQ(box->getVal(), 31);
    EXPECT_EQ(texts("Level3"), Lines{"n31"});
    EXPECT_EQ(texts("Level5"), Lines{});
}

TEST_F(DropDown, TheListKeepsClearOfAnOpenKeypad)
{
    // The keypad covers the lowest heightShare of the screen. A list reaching under it would hide
    // "n31" from the tap.
    QV::LevelK->add<numericKeypad>().setY((1 - numericKeypad::heightShare) * G::M.PROJH);
    openAt(330, 32);
    scrollToEnd(300);
    tap("n31");
    EXPECT_EQ(choices, Lines{"n31"});
}

TEST_F(DropDown, ATapOutsideAndTheBackKeyCloseOnlyTheList)
{
    openAt(100, 3);
    // With the list open, a tap on the box itself closes the list and does not open it again.
    phone().tap(box->boundsOnStage().center());
    EXPECT_EQ(texts("Level5"), Lines{});

    tap("n0");
    phone().back();
    EXPECT_EQ(texts("Level5"), Lines{});
    EXPECT_EQ(texts("Level3"), Lines{"n0"});
    EXPECT_EQ(choices, Lines{});
    // The back key is used up by the list and must not go on to end the app.
    EXPECT_FALSE(phone().hasQuit());
}

} // namespace
} // namespace tindrel
