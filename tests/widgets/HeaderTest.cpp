/*
 * Builds headers with different options and checks which event each tap raises, how long the menu
 * stays open and how a title is drawn. Every header goes through build, which clears the level
 * first and notes five kinds of event for reports.
 */
#include "shell/G.h"
#include "tests/widgets/WidgetTest.h"
#include "widgets/GraphicElements/HeaderNewFullWidth.h"

namespace tindrel {
namespace {

using testing::ElementsAre;

class Header : public WidgetTest {
protected:
    HeaderNewFullWidth& build(const headerObject& options)
    {
        // A header left from an earlier call would make the searches by text or name ambiguous.
        QV::Level3->removeAll();
        auto& header = place<HeaderNewFullWidth>({}, options);
        using Events = HeaderMenuEvents;
        // An event that carries neither string is noted with a trailing space, as in "BACK_PRESSED
        // ".
        for (const auto type : {Events::BACK_PRESSED, Events::HELP_PRESSED, Events::THREEDOTS_SELECTED,
                                Events::SAVE_PRESSED, Events::ICON_PRESSED})
            note(header, type,
                 [](const Events& event) { return event.iconWhat + event.threeDotsItemString; });
        return header;
    }
};

TEST_F(Header, SignsAndBarsReportTheirTaps)
{
    build({.dotmenu = {{"help", "Help"}},
           .haveSaveCancel = true,
           .cancelIsBack = false,
           .cancelText = "Clear",
           .haveAddNew = true});
    EXPECT_THAT(texts("Level3"), ElementsAre("Clear", "Save"));
    tapNamed("back");
    tapNamed("?");
    tap("Clear");
    tap("Save");
    EXPECT_THAT(reports(), ElementsAre("BACK_PRESSED ", "HELP_PRESSED ", "THREEDOTS_SELECTED clear",
                                       "SAVE_PRESSED save"));

    // With cancelIsBack at its default, Cancel reports the same event as the back sign; above, it
    // came as the menu choice "clear".
    build({.backStyle = BackStyle::backsel, .haveSaveCancel = true});
    tap("Cancel");
    build({.haveAddNew = true});
    tapPhrase("AddNew");
    EXPECT_THAT(reports(), ElementsAre("BACK_PRESSED ", "ICON_PRESSED add"));
}

TEST_F(Header, TheMenuStaysFourSecondsFromItsLastOpening)
{
    build({.dotmenu = {{"units", "A long entry"}, {"help", "Help"}}});
    tapNamed("3dots");
    wait(3s);
    tap("A long entry");
    EXPECT_FALSE(shows("Help"));

    // The waits after this opening add up to 3.95 seconds. The tap between them does not start the
    // time afresh, or "Help" would still show at the end.
    tapNamed("3dots");
    wait(3s);
    tapNamed("3dots");
    wait(949ms);
    EXPECT_TRUE(shows("Help"));
    wait(1ms);
    EXPECT_FALSE(shows("Help"));

    tapNamed("3dots");
    // The tap is level with the label but far to its right, so the entry must react beyond its
    // text. The id "help" raises an event of its own, unlike "units".
    phone().tap({460, boxOf("Help").center().y});
    EXPECT_THAT(reports(), ElementsAre("THREEDOTS_SELECTED units", "HELP_PRESSED "));
}

TEST_F(Header, ATitleShowsAsTypedAndBringsItsBand)
{
    auto& header = build({});
    EXPECT_EQ(colorAt({5, 80}), 0xFFFFFF);
    // The second title must replace the first, and its markup characters must appear literally.
    header.swapTitle("old");
    header.swapTitle("a<b & \"c\"");
    EXPECT_THAT(texts("Level3"), ElementsAre("a<b & \"c\""));
    EXPECT_EQ(colorAt({5, 80}), G::mainColorDark);
}

} // namespace
} // namespace tindrel
