/*
 * Checks how a field takes input from the app's own keypad or the system's keyboard, and how the
 * form slides up to keep the field in view and comes back. The keypad's editing rules are tested
 * alone, through afterKey; the other tests tap real fields on the third level, wait for the slides
 * and read the reported texts.
 */
#include "shell/G.h"
#include "shell/MyEvents/MyEvents.h"
#include "tests/widgets/WidgetTest.h"
#include "widgets/input/addInputNative.h"
#include "widgets/input/numericKeypad.h"

namespace tindrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputField : public WidgetTest {
protected:
    using enum addInputNative::Kind;

    // Numeric fields get the small layout and the others the two-line one. Each field's
    // TEXT_CHANGED is noted, so reports shows when an edit was completed.
    addInputNative& addField(addInputNative::Kind kind, double y, const char* value = "")
    {
        const auto layout =
            kind == numeric ? addInputNative::Layout::small : addInputNative::Layout::twolines;
        auto& field = place<addInputNative>(
            {10, y}, addInputNative::Options{
                         .tajp = kind, .titl = "Length", .defval = value, .pos = layout, .level = 3});
        note(field, TxtEvents::TEXT_CHANGED, &TxtEvents::txt);
        return field;
    }

    void tapField(const addInputNative& field)
    {
        phone().tap(field.boundsOnStage().bottomRight() - Point{20, 20});
    }
};

TEST(Keypad, KeysEditTheValue)
{
    struct Case {
        const char *before, *key, *after;
    };
    // A lone "0" gives way to the digit, but "-0" keeps its zero. A second point is ignored, a
    // point without a digit before it gets a zero, and minus pressed again takes the sign away.
    constexpr Case cases[]{{"0", "number", "5"}, {"-0", "number", "-05"}, {"", "dot", "0."},
                           {"-", "dot", "-0."},  {"1.5", "dot", "1.5"},   {"1", "dot", "1."},
                           {"0", "minus", "-"},  {"-", "minus", ""},      {"12", "minus", "-12"},
                           {"12", "del", "1"},   {"", "del", ""},         {"12", "del_long", ""}};
    for (const auto& [before, key, after] : cases)
        EXPECT_EQ(afterKey(before, {.whatPressed = key, .valuePressed = 5}), after) << before << ' ' << key;
}

TEST_F(InputField, ANumberIsTypedOnTheKeypadWithTheFieldKeptInView)
{
    const auto& low = addField(numeric, 700);
    const auto& high = addField(numeric, 400, "9");
    tapField(low);
    wait(1s);
    // The field starts at 700, so the form has to slide up until the field's bottom is near 436.7.
    EXPECT_NEAR(low.boundsOnStage().bottom(), 0.55 * 794, 1);
    // The keys make "12.5", the dash turns it into "-12.5", and the deletion leaves "-12.".
    // Nothing is reported while the keypad is still editing.
    for (const char* const key : {"1", "2", ".", "5", "—"})
        tap(key);
    tapNamed("del");
    EXPECT_EQ(low.getVal(), "-12.");
    EXPECT_THAT(reports(), IsEmpty());

    // Moving to another field completes the first, which reports its text with the trailing point.
    tapField(high);
    EXPECT_THAT(reports(), ElementsAre("TEXT_CHANGED -12."));
    wait(1s);
    // A drag that ends where it began is a long press, here of 600 ms. It empties the "9", so the
    // next key gives "7" and not "97".
    phone().drag(boxOfNamed("del").center(), boxOfNamed("del").center(), 600ms);
    tap("7");
    tap("OK");
    wait(300ms);
    EXPECT_THAT(reports(), ElementsAre("TEXT_CHANGED 7"));
    EXPECT_THAT(QV::LevelK->children(), IsEmpty());
    EXPECT_EQ(QV::Level3->y(), 0);
}

TEST_F(InputField, ATextIsEditedAsTypedAndReportedTrimmed)
{
    const auto& field = addField(anytext, 600, "a<b & \"c\"");
    EXPECT_EQ(field.getVal(), "a<b & \"c\"");
    tapField(field);
    wait(1s);
    EXPECT_TRUE(hardware().softKeyboardShown);
    EXPECT_LT(QV::Level3->y(), 0);

    ASSERT_TRUE(phone().type("  <u>new</u> "));
    phone().hideKeyboard();
    // The value is trimmed as soon as the keyboard is hidden, before the report is checked.
    EXPECT_EQ(field.getVal(), "<u>new</u>");
    wait(400ms);
    EXPECT_THAT(reports(), ElementsAre("TEXT_CHANGED <u>new</u>"));
    EXPECT_EQ(QV::Level3->y(), 0);
}

TEST_F(InputField, AFormThatHasSlidUpStillCoversTheHomeScreen)
{
    tapField(addField(anytext, 700));
    wait(1s);
    const Point tile = boxOfNamed("b15").center();
    // This makes sure the tile lies in the strip that the shifted form would uncover. With the
    // form at -200, that is the lowest 200 of the screen; a tile higher up would prove nothing.
    ASSERT_GT(tile.y, G::M.PROJH + QV::Level3->y());
    EXPECT_EQ(colorAt(tile), 0xFFFFFF);
    phone().tap(tile);
    wait(1s);
    EXPECT_TRUE(shows("Length"));
    EXPECT_EQ(QV::Level3->boundsOnStage().bottom(), G::M.PROJH);
}

TEST_F(InputField, LeavingAtAnyMomentLeavesNoKeypadAndNoLayerShifted)
{
    for (const bool closeTheForm : {true, false}) {
        // The twelve moments, from 0 to 770 ms, fall before, during and after the slide. Each is
        // tried both by removing a form with a numeric field and by tapping outside a text field.
        for (auto moment = 0ms; moment < 800ms; moment += 70ms) {
            SCOPED_TRACE(moment.count());
            tapField(addField(closeTheForm ? numeric : anytext, 700));
            wait(moment);
            if (closeTheForm)
                QV::Level3->removeAll();
            else
                phone().tap({240, 20});
            wait(1s);
            EXPECT_THAT(QV::LevelK->children(), IsEmpty());
            EXPECT_EQ(QV::Level3->y(), 0);
            EXPECT_FALSE(hardware().softKeyboardShown);
            // Where the form was left standing, this removes the field, so that lastInputNative
            // can be checked and the next round starts blank.
            QV::Level3->removeAll();
            EXPECT_FALSE(G::lastInputNative);
        }
    }
}

} // namespace
} // namespace tindrel
