/*
 * Drags, flings and resizes a scrolling panel, and checks the position of its contents, the rows
 * tapped and the pixels drawn. The panel's window is 400 high and starts at 100 on the stage;
 * twenty rows of 100 make a content of 2000, so positions run from 0 down to -1600. Rows note
 * their own numbers when tapped, which shows whether a gesture counted as a tap or a scroll.
 */
#include "widgets/scrolling/VScroller.h"
#include "graphics/SimpleGraphics.h"
#include "tests/widgets/WidgetTest.h"

namespace tindrel {
namespace {

using testing::ElementsAre;

class Scrolling : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        panel = &place<VScroller>({0, 100}, 480, 400);
        addRows(0, 20);
        // Scrolling is set up once the rows are there; rows added later need reScroll.
        panel->doScroll();
    }

    void addRows(int first, int end)
    {
        for (int row = first; row < end; ++row)
            panel->onTap(panel->CONTENTS.add(drawRectangle(0, 100 * row, 480, 100, 0xFF0000)),
                         [this, row] { tapped.push_back(row); });
    }

    [[nodiscard]] double position() const { return panel->CONTENTS.y(); }

    VScroller* panel = nullptr;
    std::vector<int> tapped;
};

TEST_F(Scrolling, ADragScrollsAndTapsNothing)
{
    // A movement of 19 is still a tap. The stage's 450 is 350 within the panel, which is row 3.
    phone().drag({240, 450}, {240, 431}, 100ms);
    wait(1s);
    EXPECT_EQ(position(), 0);
    EXPECT_THAT(tapped, ElementsAre(3));

    phone().down({240, 450});
    phone().move({240, 50});
    EXPECT_EQ(position(), -400);
    EXPECT_EQ(colorAt({240, 95}), 0xFFFFFF);
    // The thumb is 400 * 400 / 2000 = 80 high and has 320 to travel. A position of -400 out of
    // -1600 puts it 80 down, and 40 more reaches its middle.
    EXPECT_EQ(colorAt({477, 100 + 320 / 4 + 40}), 0x630000) << "the thumb, a quarter of the way down";
    // Coming back to the starting point does not turn the drag into a tap again.
    phone().up({240, 450});
    EXPECT_THAT(tapped, ElementsAre(3));
}

TEST_F(Scrolling, TheEndsAreARubberBand)
{
    phone().drag({240, 200}, {240, 300}, 200ms);
    // Beyond an end the contents follow at half the finger's way: 100 gives 50.
    EXPECT_EQ(position(), 50);
    wait(1s);
    EXPECT_EQ(position(), 0);

    phone().drag({240, 490}, {240, 110}, 50ms);
    wait(3s);
    EXPECT_EQ(position(), -1600);
    EXPECT_EQ(colorAt({477, 480}), 0xFF0000) << "the thumb has faded";
    // A panel at rest must leave no timer of its own pending.
    EXPECT_EQ(phone().runtime().nextDue(), 10s) << "only the banner is waiting";
}

TEST_F(Scrolling, AFlingGoesOnUntilAFingerCatchesIt)
{
    phone().drag({240, 450}, {240, 300}, 100ms);
    wait(200ms);
    const double caught = position();
    EXPECT_LT(caught, -300);
    // The finger that stops the fling must not tap the row beneath it.
    phone().tap({240, 300});
    wait(2s);
    EXPECT_EQ(position(), caught);
    EXPECT_THAT(tapped, ElementsAre());
}

TEST_F(Scrolling, NewRowsKeepThePercentage)
{
    phone().drag({240, 490}, {240, 110}, 50ms);
    wait(3s);
    panel->clearContents();
    EXPECT_EQ(position(), 0);
    addRows(0, 30);
    panel->reScroll();
    wait(200ms);
    // The old position was the full 100 percent, and with thirty rows that is 400 - 3000. The
    // percentage outlives clearContents, though the position goes to 0.
    EXPECT_EQ(position(), -2600);
}

TEST_F(Scrolling, RowsAddedLaterScrollFromTheirGapsAndReturnToTheTopWhenTheyGo)
{
    auto& form = place<VScroller>({0, 100}, 480, 400);
    form.doScroll();
    auto& farBelow = form.CONTENTS.add(drawRectangle(0, 1900, 480, 100, 0xFF0000));
    form.reScroll();
    for (const double expected : {-380, -760}) {
        // The finger lands where no shape is drawn, so the gaps must take touches too. No wait
        // follows the release, so each round adds exactly 380.
        phone().down({240, 490});
        phone().move({240, 110});
        EXPECT_EQ(form.CONTENTS.y(), expected);
        phone().up({240, 110});
    }

    farBelow.removeFromParent();
    form.reScroll();
    wait(200ms);
    EXPECT_EQ(form.CONTENTS.y(), 0);
}

TEST_F(Scrolling, APartIsBroughtIntoViewFromItsTop)
{
    struct Case {
        double top;
        double bottom;
        double position;
    };
    // The content is 2000 high, and the window 400.
    for (const auto& [top, bottom, expected] :
         {Case{100, 300, 0}, Case{700, 900, -500}, Case{700, 1300, -700}, Case{1900, 2200, -1600},
          Case{200, 300, -200}}) {
        panel->scrollIntoView(top, bottom);
        EXPECT_EQ(panel->isGliding(), position() != expected);
        wait(1s);
        EXPECT_EQ(position(), expected) << top << " to " << bottom;
    }
}

TEST_F(Scrolling, SidewaysDragsAndResizingAreReported)
{
    note(*panel, ScrollzEvents::SWIPE_HAPPENS, &ScrollzEvents::Swipe_way);
    note(*panel, ScrollzEvents::RESIZE_HAPPENS, &ScrollzEvents::ResizeAmount);
    phone().drag({400, 200}, {208, 200}, 50ms);
    // A sideways drag of 192 is no swipe yet, but 193 is.
    phone().drag({400, 200}, {207, 200}, 50ms);
    panel->resizeHeight(300);
    panel->setY(0);
    // The panel stays 300 high, as the pixels below show, and reports the 50 it did not give up.
    panel->resizeHeight(250);
    EXPECT_THAT(reports(), ElementsAre("SWIPE_HAPPENS 1", "RESIZE_HAPPENS 50"));
    EXPECT_EQ(colorAt({240, 299}), 0xFF0000);
    EXPECT_EQ(colorAt({240, 300}), 0xFFFFFF);
}

} // namespace
} // namespace tindrel
