/*
 * Checks the windows that lie over the app: questions, messages, toasts, the busy overlay and help
 * pages. Each test opens them through the shell's own functions and then reads the texts on the
 * level where they appear, or taps by label or name. Answers and closing take effect only as time
 * passes, so a wait comes before the checks that depend on them.
 */
#include "runtime/text/Markup.h"
#include "shell/G.h"
#include "shell/Main.h"
#include "shell/QV.h"
#include "shell/popups/Dialogs.h"
#include "shell/popups/helpScene.h"
#include "tests/support/AppTest.h"

namespace tindrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Popups = AppTest;

TEST_F(Popups, AQuestionIsAnsweredOnceAndAMomentLater)
{
    Lines confirmed;
    auto& opener = QV::Level3->add<Container>();
    const auto ask = [&] {
        askYesNo(opener, "Sure?", "dim_7", [&](const std::string& value) { confirmed.push_back(value); });
    };

    ask();
    // Kept as a point, because it is tapped again after the dialog has been opened anew.
    const Point yes = boxOf("Yes").center();
    phone().tap(yes);
    // The second tap comes while the dialog is still up, and must not confirm again.
    phone().tap(yes);
    EXPECT_THAT(texts("Level5"), ElementsAre("Sure?"));
    EXPECT_THAT(confirmed, IsEmpty());
    wait(1s);
    EXPECT_THAT(confirmed, ElementsAre("dim_7"));

    ask();
    // Going back closes the question without confirming it.
    phone().back();
    wait(100ms);
    EXPECT_THAT(texts("Level5"), IsEmpty());

    ask();
    opener.removeFromParent();
    phone().tap(yes);
    wait(100ms);
    EXPECT_THAT(texts("Level5"), IsEmpty()) << "it closes though its opener has gone";
    // With its opener gone, a Yes no longer reaches the callback, so the list is as it was.
    EXPECT_THAT(confirmed, ElementsAre("dim_7"));
}

TEST_F(Popups, YesAndNoStandApartOnATallScreen)
{
    restart({.screen = {1080, 2400}});
    askYesNo(stage(), "Sure?", "", {});
    EXPECT_LT(boxOf("Yes").right(), boxOf("No").x);
}

TEST_F(Popups, TheOverlayHoldsBackTouchesUntilAMessageTakesItsPlace)
{
    Main::showHourGlass();
    const Picture before = phone().screenshot().cropped(0, 0, {480, 600});
    // Both taps fall on the overlay. An empty log shows that nothing beneath has acted on them.
    tapNamed("X");
    phone().tap({240, 820});
    EXPECT_THAT(log(), IsEmpty());
    wait(400ms);
    EXPECT_FALSE(phone().screenshot().cropped(0, 0, {480, 600}) == before) << "the spinner has turned";

    Main::alertt("first");
    Main::alertt("second");
    EXPECT_FALSE(showsNamed("LevelL"));
    // One OK is enough after two messages, so they do not pile up.
    tapPhrase("OK");
    EXPECT_THAT(texts("Level5"), IsEmpty());
}

TEST_F(Popups, TheFirstToastsTimeEndsThemAll)
{
    Main::Toasting("one");
    wait(1s);
    Main::Toasting("two");
    EXPECT_LT(distance(boxOfNamed("LevelTop").center(), {240, 555.8}), 1e-9);
    // This makes 2999 ms since the first toast. One more ends both, though the second has been up
    // for only 2 s.
    wait(1999ms);
    EXPECT_THAT(texts("LevelTop"), ElementsAre("one", "two"));
    wait(1ms);
    EXPECT_THAT(texts("LevelTop"), IsEmpty());
}

TEST_F(Popups, HelpItemsAreResolvedAndLaidOutByKind)
{
    // Both elements named "topic" are read as one list and "other" is passed over, which leaves
    // six items. The English text is taken, without the blanks around it.
    const auto items = readHelpTopic(R"(<Help>
        <topic><i t="Title" image="camera" size="60"><de>Titel</de><en> [[Leveler]] </en></i>
               <i t="Image" id="library" size="100"/></topic>
        <other><i t="Para"><en>elsewhere</en></i></other>
        <topic><i t="Para" sign="pen" color="#0088ff" size="30"><en>{red}a{/red} {blue}b</en></i>
               <i t="LItemF"><en>one</en></i><i t="LItem"><en>two</en></i><i t="LItemL"><en>three</en></i></topic>
        </Help>)",
                                     "topic");
    ASSERT_EQ(items.size(), 6);
    // A colour in braces counts only if it is closed; the open {blue} stays as text.
    EXPECT_EQ(items[2].text, "<font color=\"#ee1c24\">a</font> {blue}b");
    EXPECT_EQ(items[2].signColor, 0x0088FF);

    layOutHelp(QV::Level4->add<Container>(), items);
    // The three list items in a row are drawn as a single text.
    EXPECT_THAT(texts("Level4"), ElementsAre("Spirit level", "a {blue}b", "one\ntwo\nthree"));
    EXPECT_EQ(QV::Level4->children()[0]->children()[1]->position(), (Point{75, 20}));
    // Items are stacked: 60 is the size of the title's picture and 100 that of the image, which
    // with the gaps makes 210. The sign's 30 and a gap of 15 then bring the list to 255.
    EXPECT_EQ(boxOf("a {blue}b").topLeft(), (Point{45, 60 + 40 + 100 + 10}));
    EXPECT_EQ(boxOf("one\ntwo\nthree").topLeft(), (Point{10, 210 + 30 + 15}));
}

} // namespace
} // namespace tindrel
