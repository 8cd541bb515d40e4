/*
 * Works the calculator by touch, from the keypads and conversions to the list of saved
 * calculations. Each test begins with a fresh start of the app, and display() reads the formula,
 * result and note that most checks compare. Saved rows are reached through the list on Level4 or
 * by SQL on the Calculations table, where triggers and dropped tables stand in for a failing
 * store. Keypads and list rows slide, so the waits between taps decide what a tap hits.
 */
#include "shell/Lang/Lang.h"
#include "shell/Utils/Texts.h"
#include "tests/support/AppTest.h"

namespace tindrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class CalculatorScreen : public AppTest {
protected:
    void SetUp() override { reopen(); }

    // Calculations that were saved survive this restart, which the first test depends on.
    void reopen(const sim::PhoneOptions& options = {})
    {
        restart(options);
        tapPhrase("Calculator");
    }

    /// Labels separated by blanks.
    void press(std::string_view keys)
    {
        // A blank always ends a label, so "00" and "x²" are one key each.
        for (const std::string_view label : split(keys, ' '))
            tap(label);
    }

    /// Taps a key, and waits for the keypads to come to rest.
    void pick(std::string_view label)
    {
        // A tap sent while the keypads slide could miss its key or be ignored, so this waits for
        // them where press() does not.
        tap(label);
        wait(500ms);
    }

    void swipe(double offset)
    {
        // A negative offset drags to the left, which brings the next keypad, and a positive one
        // drags back.
        phone().drag({240, 500}, {240 + offset, 500}, 100ms);
        wait(500ms);
    }

    /// The formula, the result and the note.
    Lines display()
    {
        Lines lines = texts("Level3");
        // Cuts off the texts after the first three and pads with empty ones if there are fewer, so
        // that indexing stays valid.
        lines.resize(3);
        return lines;
    }

    // The keys should end with "=", because a calculation without a result is refused with a
    // message.
    void save(std::string_view keys)
    {
        press(keys);
        chooseFromMenu("SaveCalculation");
    }

    void expectMessage(std::string_view id)
    {
        // Makes sure that the id has a text of its own, so that showing the bare id cannot pass.
        // The final OK closes the message, leaving the screen free for the next step.
        EXPECT_NE(getLang(id), id);
        EXPECT_THAT(texts("Level5"), Contains(getLang(id)));
        tapPhrase("OK");
    }

    void tapCross(int id) { tapCrossOf(boxOfNamed("LIB" + std::to_string(id))); }

    /// Of the row that lies or lay there.
    void tapCrossOf(const Rect& row) { phone().tap({row.right() - 23, row.center().y}); }

    void refuse(const std::string& statement)
    {
        // The trigger aborts each statement of this kind while the table stays readable. Dropping
        // no_insert or no_delete lets the store work again.
        sql("create trigger no_" + statement + " before " + statement +
            " on Calculations begin select raise(abort, 'refused'); end");
    }
};

TEST_F(CalculatorScreen, ACalculationIsSavedAndAfterARestartLoadedAndUsed)
{
    EXPECT_THAT(log(), ElementsAre("screen-view karvo calculator", "screen-view calculator simple"));
    save("( 2 + 5 ) x 6 =");
    EXPECT_THAT(display(), ElementsAre("(2 + 5) x 6=", "42", ""));
    EXPECT_THAT(texts("LevelTop"), ElementsAre(getLang("CalcMessage4")));

    reopen();
    chooseFromMenu("LoadCalculation");
    tap("(2 + 5) x 6");
    EXPECT_THAT(texts("Level4"), IsEmpty());
    EXPECT_THAT(display(), ElementsAre("(2 + 5) x 6", "0", ""));

    // Reading the log empties it, so the next reading holds only what follows.
    log();
    // A loaded formula has no result yet, so the first Use copies nothing. After "=" the second
    // copies 42 and closes the calculator.
    press("Use = Use");
    EXPECT_THAT(log(), ElementsAre("clipboard 42"));
    EXPECT_THAT(texts("Level3"), IsEmpty());
}

TEST_F(CalculatorScreen, EveryKeyOfTheMainKeypadDoesWhatItSays)
{
    // AC drops the 4, ± negates the number just typed, and C takes back only the 7. √ and 1/x work
    // on the operand before them: (2³) becomes √(2³) and 8 becomes (1 ÷ 8).
    press("4 AC 1 2 3 4 5 6 7 8 9 0 00 . ± - 5 % x π x² ÷ ( 2 x³ ) √ + 7 C 8 1/x");
    EXPECT_EQ(display()[0], "-123456789000. - 5% x π² ÷ √(2³) + (1 ÷ 8)");
}

TEST_F(CalculatorScreen, WhatCannotBeDoneIsExplained)
{
    chooseFromMenu("SaveCalculation");
    expectMessage("CalcMessage3");
    // Each step meets another refusal: feet after a decimal number, "=" with a bracket open, "="
    // after an operator, and saving an unfinished formula. The formula must survive them all.
    press("( 5 . 5 ft/in");
    expectMessage("CalcMessage1");
    press("=");
    expectMessage("CalcMessage5");
    press(") + =");
    expectMessage("CalcMessage6");
    chooseFromMenu("SaveCalculation");
    expectMessage("CalcMessage2");

    EXPECT_EQ(display()[0], "(5.5) + ");
    EXPECT_THAT(sql("select * from Calculations"), IsEmpty());
}

TEST_F(CalculatorScreen, FeetAndInchesAreEnteredOnTwoFurtherKeypads)
{
    press("5");
    pick("ft/in");
    // A swipe must not lead away from the inches while a length is being entered.
    swipe(-150);
    EXPECT_FALSE(shows("INV") || shows("AC"));
    pick("6\"");
    pick("17/32\"");
    press("x 2 = ft/in");
    // 5' 6 17/32" is 5.54427 ft, and twice that is 11.0885 ft. The 0.08854 ft left over is 1.0625
    // inches, or 1 1/16".
    EXPECT_THAT(display(), ElementsAre("[5' 6 17/32\"] x 2=", "11.0885", "11' 1 1/16\""));
}

TEST_F(CalculatorScreen, ALengthOfNoFeetAndNoInchesReadsAsNoInchesAlsoInTheList)
{
    press("0");
    pick("ft/in");
    pick("0\"");
    pick("0");
    save("=");
    EXPECT_EQ(display()[0], "[0\"]=");
    chooseFromMenu("LoadCalculation");
    EXPECT_THAT(texts("Level4"), ElementsAre("[0\"]"));
}

TEST_F(CalculatorScreen, ASwipeBringsTheConversionsAndOneOfThemTakesThemAway)
{
    press("2 =");
    // The main keypad is the first, so swiping back from it changes nothing and one swipe forward
    // still reaches the conversions.
    swipe(150);
    swipe(-150);
    EXPECT_FALSE(shows("AC"));
    swipe(150);
    EXPECT_FALSE(shows("INV"));

    swipe(-150);
    // The position is taken beforehand because the first tap sends the keypad away, and the second
    // must land on the same spot.
    const Point key = boxOf("ha").center();
    phone().tap(key);
    phone().tap(key);
    wait(500ms);
    EXPECT_THAT(display(), ElementsAre("", "4.9421", "2ha = 4.9421acre")) << "a double tap counts once";

    swipe(-150);
    // INV reverses the direction, so the 4.9421 acres just obtained turn back into 2 ha.
    press("INV");
    pick("ha");
    EXPECT_EQ(display()[2], "4.9421acre = 2ha");

    press("7");
    swipe(-150);
    EXPECT_LT(boxOf("mi²").y, boxOf("km²").y) << "the second page stays";
    pick("ha");
    EXPECT_THAT(display(), ElementsAre("7", "2", "4.9421acre = 2ha"));
    EXPECT_TRUE(shows("AC"));
}

TEST_F(CalculatorScreen, ALongResultStaysOnItsLine)
{
    for (const PixelSize screen : {PixelSize{480, 854}, PixelSize{1080, 2400}}) {
        reopen({.screen = screen});
        press("7 7 =");
        const double lineHeight = boxOf("77").height;
        press("7 7 7 7 7 7 7 7 7 ± x³ = x³ = x³ = x³");
        // A short result would prove nothing about shrinking, so its length is asserted first. The
        // height of "77" is the measure for text at its normal size.
        ASSERT_GE(display()[1].size(), 23U);
        EXPECT_LT(boxOf(display()[1]).height, 0.6 * lineHeight);
    }
}

TEST_F(CalculatorScreen, ALongFormulaShowsItsEndAndThatThereIsMore)
{
    for (int term = 0; term < 30; ++term)
        press("1 2 +");
    EXPECT_TRUE(shows("…"));
    EXPECT_LT(boxOf(display()[0]).bottom(), 110);
    press("AC");
    EXPECT_FALSE(shows("…"));
}

TEST_F(CalculatorScreen, TheLastCalculationCanBeSavedAfterTheCalculatorWasClosed)
{
    press("1 + 1 =");
    phone().back();
    tapPhrase("Calculator");
    chooseFromMenu("SaveCalculation");
    chooseFromMenu("LoadCalculation");
    EXPECT_THAT(texts("Level4"), ElementsAre("1 + 1"));
}

TEST_F(CalculatorScreen, TheListIsSortedAndClosesTheGapOfADeletedRow)
{
    // The rows get the ids 1 to 4 in this order, but the list sorts them as text, which puts "10"
    // before "2". Deleting LIB4 therefore moves LIB2 into its place.
    for (const auto* keys : {"π =", "2 =", "( 3 ) =", "1 0 ="})
        save(keys);
    press("8 +");
    chooseFromMenu("LoadCalculation");
    EXPECT_THAT(texts("Level4"), ElementsAre("(3)", "10", "2", "π"));

    const Rect place = boxOfNamed("LIB4");
    tapCross(4);
    EXPECT_THAT(texts("Level4"), ElementsAre("(3)", "2", "π"));
    EXPECT_EQ(boxOfNamed("LIB2"), place);
    EXPECT_THAT(sql("select id from Calculations"), ElementsAre("1", "2", "3"));

    phone().back();
    // Closing the list without a choice keeps "8 + ", so 1 completes it to 9.
    press("1 =");
    EXPECT_EQ(display()[1], "9");
}

TEST_F(CalculatorScreen, ADoubleTapOnACrossDeletesOnlyTheRowThatWasTapped)
{
    for (const auto* keys : {"1 =", "2 =", "3 ="})
        save(keys);
    chooseFromMenu("LoadCalculation");
    const Rect first = boxOfNamed("LIB1");
    const Rect second = boxOfNamed("LIB2");
    tapCrossOf(second);
    // 100 ms is too short for LIB3 to finish sliding into the gap, so the second tap finds a
    // moving row and is ignored. LIB1 lies above the gap and never moved, so its cross works
    // without a wait.
    wait(100ms);
    tapCrossOf(second);
    EXPECT_THAT(texts("Level4"), ElementsAre("1", "3")) << "the row that slid under the finger stays";
    EXPECT_EQ(boxOfNamed("LIB1"), first);
    tapCross(1);
    EXPECT_THAT(texts("Level4"), ElementsAre("3")) << "a row that stood still may go at once";

    wait(500ms);
    tapCross(3);
    EXPECT_THAT(sql("select id from Calculations"), IsEmpty());
}

TEST_F(CalculatorScreen, ATapOnARowThatIsStillMovingDoesNothing)
{
    for (int number = 10; number < 40; ++number)
        sql(concat("insert into Calculations(calculation) values ('[{\"typ\":\"number\",\"val\":\"",
                   std::to_string(number), "\",\"disp\":\"\"}]')"));
    chooseFromMenu("LoadCalculation");
    phone().drag({240, 700}, {240, 100}, 100ms);
    wait(11s);

    // At the end of the list a delete brings the rows above down, and one of them under the finger.
    const Rect place = boxOfNamed("LIB25");
    tapCrossOf(place);
    wait(150ms);
    tapCrossOf(place);
    // Of the 30 rows only the first tap removed one, as the tap 150 ms later met a moving row.
    // Once the list rests, the same spot deletes again.
    EXPECT_EQ(sql("select count(*) from Calculations"), Lines{"29"});
    wait(500ms);
    tapCrossOf(place);
    EXPECT_EQ(sql("select count(*) from Calculations"), Lines{"28"});
}

TEST_F(CalculatorScreen, LoadingEndsAnEntryOfFeetAndInches)
{
    save("7 =");
    press("5");
    pick("ft/in");
    // The list is opened in the middle of an entry of inches. If that entry outlived the loading,
    // the "=" would not give a plain 7.
    chooseFromMenu("LoadCalculation");
    pick("7");
    press("=");
    EXPECT_THAT(display(), ElementsAre("7=", "7", ""));
}

TEST_F(CalculatorScreen, AnUnreadableRowChangesNothingAndCanBeDeleted)
{
    // One row holds JSON that breaks off and the other NULL. Both must still be listed, or they
    // could not be deleted.
    sql("insert into Calculations(calculation) values ('[{\"typ\":'), (NULL)");
    press("8 +");
    chooseFromMenu("LoadCalculation");
    tapPhrase("CalculationUnreadable");
    expectMessage("CalculationNotLoaded");
    EXPECT_EQ(display()[0], "8 + ");

    chooseFromMenu("LoadCalculation");
    tapCross(1);
    wait(500ms);
    tapCross(2);
    EXPECT_THAT(sql("select * from Calculations"), IsEmpty());
}

TEST_F(CalculatorScreen, AFailureOfTheStoreIsNeverTakenForSuccess)
{
    refuse("insert");
    save("7 =");
    EXPECT_THAT(texts("LevelTop"), IsEmpty());
    expectMessage("CalculationNotSaved");

    sql("drop trigger no_insert");
    refuse("delete");
    // The calculation is saved without being typed again, so the refused attempt must have kept
    // it.
    chooseFromMenu("SaveCalculation");
    chooseFromMenu("LoadCalculation");
    tapCross(1);
    expectMessage("CalculationNotDeleted");
    // The row may leave the list only when the store has really deleted it.
    EXPECT_THAT(texts("Level4"), ElementsAre("7"));

    sql("drop trigger no_delete");
    tapCross(1);
    EXPECT_THAT(texts("Level4"), IsEmpty());

    phone().back();
    sql("drop table Calculations");
    chooseFromMenu("LoadCalculation");
    // A table that cannot be read has to give a message, since an empty list would look as if
    // nothing had been saved.
    EXPECT_THAT(texts("Level4"), ElementsAre(getLang("CalculationsNotRead")));
}

TEST_F(CalculatorScreen, HasAHelpPage)
{
    chooseFromMenu("Help");
    EXPECT_THAT(texts("Level4"), Contains("Feet and inches"));
    // Going back closes only the help, and the calculator beneath it on Level3 stays open.
    phone().back();
    EXPECT_THAT(texts("Level4"), IsEmpty());
    EXPECT_THAT(texts("Level3"), Not(IsEmpty()));
}

} // namespace
} // namespace tindrel
