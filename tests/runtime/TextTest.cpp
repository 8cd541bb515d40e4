/*
 * Checks how a text field reads markup, breaks and draws its lines, and takes typed input. Most
 * tests put fields on the stage and then judge them by their measures, by the place of the caret,
 * or by the pixels of a snapshot. Layout tests compare one field with another that must look or
 * measure the same, so few exact sizes are written down. Editing tests go through the phone and
 * the keyboard, and a field must have been tapped or opened before typing reaches it.
 */
#include "runtime/display/Snapshot.h"
#include "runtime/input/Keyboard.h"
#include "tests/support/PhoneTest.h"

#include <chrono>

namespace tindrel {
namespace {

using testing::ElementsAre;

class Text : public PhoneTest {
protected:
    // The font and the size are set after the caller's options, so a test can choose alignment or
    // leading here but not the size. A test that needs another size calls `setTextSize` on the
    // field it gets back.
    TextField& addField(TextField::Options options, std::string_view html = "")
    {
        options.format.font = {"app:/fonts/RobotoCondensed-Regular.ttf", "Roboto Condensed"};
        options.format.size = 30;
        auto& field = stage().add<TextField>(options);
        field.setHtml(html);
        return field;
    }

    /// The box around what the field draws in that colour.
    static Rect inkOf(const TextField& field, std::uint32_t color = 0xFF000000)
    {
        // Only the top left 300 by 120 pixels are looked at, so ink beyond them does not count.
        // The colour must match exactly, which leaves out the blended pixels at the edges of
        // letters. If no pixel matches, the box stays null.
        const Picture picture = snapshot(field, {.size = {300, 120}});
        Rect ink;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                ink = picture.pixel(x, y) == color ? ink.united({1.0 * x, 1.0 * y, 1, 1}) : ink;
        }
        return ink;
    }
};

TEST_F(Text, MarkupIsTheSubsetAndNothingMore)
{
    // Each pair holds markup and the plain text it must yield. Tags outside the subset vanish with
    // their styles, while an unknown entity and a lone `<` or `&` stay as written. The last pair
    // shows that `escapeHtml` undoes itself when read back. The fifth is used again below by its
    // index, so a new pair belongs after it.
    const std::pair<std::string, std::string> cases[]{
        {"a  b<br/>c<BR>d", "a  b\nc\nd"},
        {"&lt;&amp;&gt;&quot;&#176;&deg;&#x20;&nbsp;", "<&>\"°° \u00a0"},
        {"1 < 2 & 3 > 2; &nosuch;", "1 < 2 & 3 > 2; &nosuch;"},
        {"x<ul><li>one</li><li>two</li></ul>y", "x\none\ntwo\ny"},
        {"<img src='app:/brand/logo.png'><h1 style='font-size:90px'>big</h1></font>", "big"},
        {escapeHtml("a<b & \"c\" <br> &amp;"), "a<b & \"c\" <br> &amp;"},
    };
    for (const auto& [html, plain] : cases)
        EXPECT_EQ(addField({}, html).text(), plain);

    // Equal bounds show that the dropped image takes no room and that the heading's 90px has no
    // effect on the size.
    EXPECT_EQ(addField({.autoSize = true}, cases[4].first).bounds(),
              addField({.autoSize = true}, "big").bounds());
    // Closing the inner font brings back the outer red for "c", and closing the outer one leaves
    // "d" without a colour. The underline belongs to "b" alone.
    EXPECT_THAT(readMarkup("<font color='#ff0000'>a<font color=\"#00FF00\"><u>b</u></font>c</font>d"),
                ElementsAre(TextRun{"a", 0xFF0000}, TextRun{"b", 0x00FF00, true}, TextRun{"c", 0xFF0000},
                            TextRun{"d"}));
}

TEST_F(Text, AFieldWrapsAlignsAndFitsItsText)
{
    const auto& line = addField({.autoSize = true}, "wide words");
    const double lineHeight = line.textHeight();
    EXPECT_NEAR(lineHeight, 40, 1);
    // A field that sizes itself is 4 pixels larger than its text in both directions.
    EXPECT_EQ(line.bounds(), (Rect{0, 0, line.textWidth() + 4, lineHeight + 4}));

    const auto& wrapped =
        addField({.width = 80, .wrap = true, .autoSize = true, .format = {.leading = -4}}, "wide words");
    // At 80 pixels the two words take a line each. The leading of -4 counts once, between the
    // lines, and the field's own 4 pixels are added: with lines of 40 the height is 80 - 4 + 4 =
    // 80.
    EXPECT_EQ(wrapped.bounds(), (Rect{0, 0, 80, 2 * lineHeight - 4 + 4}));

    EXPECT_NEAR(inkOf(addField({.width = 200, .format = {.align = Align::Center}}, "HH")).center().x, 100, 1);
    EXPECT_NEAR(inkOf(addField({.width = 200, .format = {.align = Align::Right}}, "HH")).right(), 196, 2);
    // Without wrapping or sizing itself, the field cuts off what goes beyond its width.
    EXPECT_LE(inkOf(addField({.width = 50}, "HHHHHHHH")).right(), 50);
    // The bullet is drawn in the red of its item. Were it black, the red box would span the H
    // alone and be narrower than 30.
    EXPECT_GT(
        inkOf(addField({.wrap = true}, "<ul><li><font color='#ff0000'>H</font></li></ul>"), 0xFFFF0000).width,
        30)
        << "a bullet stands before the indented text";
}

TEST_F(Text, LargeGlyphsFromTheCacheLieWhereQtWouldDrawThem)
{
    // Underlined text is always left to Qt.
    const std::string html = "H<font color='#ff0000'>7</font><br>";
    // The sizes lie just below, at and just above 64, with one well beyond it.
    for (const double size : {63, 64, 65, 100}) {
        SCOPED_TRACE(size);
        auto& cached = addField({.width = 900, .wrap = true}, html + " ");
        // The underlined x makes Qt draw this whole field. It stands on a second line and in blue,
        // so it adds nothing to the black and red ink compared below. The blank in the other field
        // gives that one a second line too.
        auto& drawn = addField({.width = 900, .wrap = true}, html + "<font color='#0000ff'><u>x</u></font>");
        cached.setTextSize(size);
        drawn.setTextSize(size);
        for (const std::uint32_t color : {0xFF000000, 0xFFFF0000}) {
            // Two null boxes would have the same centre, so a field that drew nothing would pass
            // the comparison.
            ASSERT_FALSE(inkOf(cached, color).isNull());
            EXPECT_LE(distance(inkOf(cached, color).center(), inkOf(drawn, color).center()), 1);
        }
    }
}

TEST_F(Text, OfALongTextTheLinesThatShowLookAsTheyWouldOnTheirOwn)
{
    // Each line differs from the others, so that one out of place shows. Of the long text, a band of the
    // lines from `first` on is drawn, which cuts through a line at either edge. The short text holds only
    // the lines around that band, and is drawn whole into a taller picture.
    constexpr int lines = 3000;
    constexpr int first = 2000;
    constexpr int around = 6;
    constexpr PixelSize band{300, 200};
    // Room above and below the band for the whole short text. At size 100 a line is about 133
    // pixels high, and the 11.6 lines from the top of the band to the end of the text take some
    // 1550.
    constexpr int above = 1600;
    std::string longText;
    std::string shortText;
    for (int line = 0; line < lines; ++line) {
        const std::string words = "Line " + std::to_string(line) + " gjpqy ÅÉ<br>";
        longText += words;
        if (line >= first - around && line < first + 2 * around)
            shortText += words;
    }
    // Qt draws the small text and the turned one, and the glyph cache the large one.
    for (const auto& [size, turn] : {std::pair{30.0, 0.0}, {100.0, 0.0}, {100.0, 180.0}}) {
        // The sum tells the three cases apart in a failure: 30, 100 and 280.
        SCOPED_TRACE(size + turn);
        const auto sized = [&](const std::string& text) -> TextField& {
            auto& field = addField({.width = 1500, .wrap = true, .autoSize = true}, text);
            field.setTextSize(size);
            return field;
        };
        // The difference between two lines and one is the distance from line to line, without
        // anything that is added once per field.
        const double lineHeight = sized("H<br>H").textHeight() - sized("H").textHeight();
        // Moves line `first` to the top of the band, with 0.4 of it cut off. `from` is the number
        // of the text's first line: the long text goes up by 2000.4 lines, the short one by 6.4. A
        // half turn about the origin leaves the band at negative coordinates, so it is then moved
        // back by the band's size.
        const auto bandOf = [&](int from) {
            return Matrix{}
                .translated({0, -(first - from + 0.4) * lineHeight})
                .rotated(turn)
                .translated(turn == 0 ? Point{} : Point{band.width * 1.0, band.height * 1.0});
        };
        const Picture whole = snapshot(sized(longText), {.size = band, .matrix = bandOf(0)});
        const auto matches = [&](int from) {
            const Picture part =
                snapshot(sized(shortText), {.size = {band.width, band.height + 2 * above},
                                            .matrix = bandOf(from).translated({0, 1.0 * above})});
            // Row y of the band is row y + 1600 of the taller picture, and each pixel must be the
            // same.
            for (int y = 0; y < band.height; ++y) {
                for (int x = 0; x < band.width; ++x) {
                    if (whole.pixel(x, y) != part.pixel(x, y + above))
                        return testing::AssertionFailure() << "at " << x << ", " << y;
                }
            }
            return testing::AssertionSuccess();
        };
        EXPECT_TRUE(matches(first - around));
        // Shifted by one line, the same comparison must fail. This proves that it would notice a
        // line out of place.
        EXPECT_FALSE(matches(first - around + 1)) << "one line apart";
    }
}

/// Where each line of a field's text begins.
std::vector<std::size_t> lineStarts(TextField& field)
{
    // Finds the breaks from outside by putting the caret at one offset after another and noting
    // where it drops lower. The field's selection is changed on the way. The end of the text is
    // not tried, so an empty line after a last newline is not counted.
    std::vector<std::size_t> starts{0};
    double top = field.caretBox().y;
    const std::size_t length = field.text().size();
    for (std::size_t offset = 1; offset < length; ++offset) {
        field.setSelection({offset, offset});
        if (field.caretBox().y > top)
            starts.push_back(offset);
        top = field.caretBox().y;
    }
    return starts;
}

/// Whether each line begins a word, but for those that go on with a word too long for a line, which fills
/// the line before with as many letters as fit.
testing::AssertionResult breaksAtWords(const std::vector<std::size_t>& starts, const std::string& text,
                                       std::size_t fit)
{
    // The first line has no break before it, so the check begins with the second.
    for (std::size_t line = 1; line < starts.size(); ++line) {
        const std::size_t start = starts[line];
        const std::string_view before = std::string_view{text}.substr(0, start).substr(starts[line - 1]);
        // A break inside a word is allowed only if the line before holds nothing but letters of
        // that word, and exactly `fit` of them. With a fit of 20, a word of 1000 letters may break
        // at 20 and 40, but not at 19, nor after sharing its first line with another word.
        if (text[start - 1] != ' ' && text[start - 1] != '\n' &&
            (before.find_first_of(" \n") != std::string_view::npos || before.size() != fit))
            return testing::AssertionFailure() << "line " << line << " begins at " << start;
    }
    return testing::AssertionSuccess() << starts.size() << " lines";
}

TEST_F(Text, ALongWordBreaksAnywhereAndTheRestAtWords)
{
    const std::string words = "a few words of some length, ";
    const std::string longWord(1000, 'x');
    const std::string thin(400, 'i');
    const std::pair<std::string, double> cases[]{
        {longWord, 200},
        {words + longWord + ' ' + words + words, 300},
        {words + longWord + '\n' + longWord + '\n' + words, 500},
        // A long word that a line can hold, at its start and at its end.
        {thin + ' ' + words + words + words + words + words + words + words + words + words, 4000},
        {words + words + thin + ' ' + words, 4000},
    };
    for (const auto& [text, width] : cases) {
        const auto starts = [&](const std::string& words) {
            return lineStarts(addField({.width = width, .wrap = true, .autoSize = true}, escapeHtml(words)));
        };
        // Qt breaks a word of as many letters itself. Where they fit one line, no word may be broken.
        const std::vector<std::size_t> probe = starts(std::string(250, 'x'));
        // The second line of the probe begins where the first was full, which gives the fit. If
        // the probe stays on one line the fit is 0, which no line before a break can match, so any
        // break within a word fails.
        EXPECT_TRUE(breaksAtWords(starts(text), text, probe.size() > 1 ? probe[1] : 0)) << text.size();
    }
}

TEST_F(Text, ALongTextWithoutSpacesBreaksIntoLinesAsFastAsOneWithThem)
{
    constexpr std::size_t length = 100'000;
    const auto secondsToBreak = [&](char gap) {
        std::string text;
        // Every eighth character is the gap. Given a blank this makes words of seven letters,
        // given an x one single word of the same length.
        while (text.size() < length)
            text += text.size() % 8 == 7 ? gap : 'x';
        const auto start = std::chrono::steady_clock::now();
        // Asking for the height inside the timed span makes sure that the lines have been broken
        // when the clock is read.
        std::ignore = addField({.width = 150, .wrap = true, .autoSize = true}, text).textHeight();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const double spaced = secondsToBreak(' ');
    // The fixed 0.1 s keeps small swings from failing the test when both times are short: 0.05 s
    // with spaces allows 0.25 s without.
    EXPECT_LT(secondsToBreak('x'), 3 * spaced + 0.1) << "with spaces: " << spaced << " s";
}

TEST_F(Text, ALineTooWideToBeLaidOutIsCutShortAndShowsWhatItHolds)
{
    // Some 100 million pixels wide; beyond 8 million, Qt's numbers overflow.
    const auto line = [&](std::size_t letters) -> TextField& {
        auto& field = addField({.autoSize = true}, std::string(letters, 'x'));
        field.setTextSize(100);
        return field;
    };
    const TextField& tooWide = line(2'000'000);
    EXPECT_GT(tooWide.textWidth(), 7e6);
    EXPECT_LE(tooWide.textWidth(), 8e6);
    // A hundred letters are already wider than the 300 pixels looked at, so both fields must fill
    // the picture alike.
    EXPECT_EQ(inkOf(tooWide), inkOf(line(100)));
    // Its last letters show where it ends.
    const Picture end =
        snapshot(tooWide, {.size = {300, 120}, .matrix = Matrix{}.translated({300 - tooWide.width(), 0})});
    // The shift puts the field's right edge at the picture's right edge. The loop then counts
    // black pixels along one row through the letters.
    int inked = 0;
    for (int x = 0; x < 300; ++x)
        inked += end.pixel(x, 60) == 0xFF000000 ? 1 : 0;
    EXPECT_GT(inked, 30);
}

TEST_F(Text, AFieldTakesWholeCharactersAsFarAsItsMostBytes)
{
    auto& field = addField({.width = 200, .height = 50, .use = TextField::Use::Edit}, "ab");
    field.setMostBytes(6);
    // A tap to the right of the text puts the caret at its end. The é takes two bytes, so "cdé"
    // fills the field to 6 and the f is dropped.
    phone().tap({190, 25});
    ASSERT_TRUE(phone().type("cdéf"));
    EXPECT_EQ(field.text(), "abcdé");

    // The emoji takes four bytes, of which two are left.
    keyboard().press(EditKey::Left, true);
    ASSERT_TRUE(phone().type("😀"));
    EXPECT_EQ(field.text(), "abcd");

    field.selectAll();
    ASSERT_TRUE(phone().type("0123456789"));
    EXPECT_EQ(field.text(), "012345");

    // The limit holds for typing, not for `setText`. Text already over it is neither cut nor added
    // to.
    field.setText("a longer text");
    ASSERT_TRUE(phone().type("!"));
    EXPECT_EQ(field.text(), "a longer text");
}

TEST_F(Text, AFieldCutsWhatIsTypedWhereACharacterAsItIsReadEnds)
{
    // In each case the room would hold a further code point, but only as a piece of a character. A
    // flag is two letters of 4 bytes: 12 bytes would take a third letter, yet only the first flag
    // is kept. An e with its accent is 3 bytes, so the fourth byte must not go to a bare e.
    const struct {
        const char* what;
        std::string typed;
        std::size_t room;
        std::string kept;
    } cases[]{
        {"a flag, of two regional letters", "🇩🇪🇪🇸", 12, "🇩🇪"},
        {"emoji joined into one", "a👨‍👩‍👧", 11, "a"},
        {"a skin tone", "👍🏽👍🏽", 12, "👍🏽"},
        {"a combining accent", "e\u0301e\u0301", 4, "e\u0301"},
    };
    for (const auto& [what, typed, room, kept] : cases) {
        auto& field = addField({.width = 200, .height = 50, .use = TextField::Use::Edit});
        field.setMostBytes(room);
        phone().tap(field.boundsOnStage().center());
        ASSERT_TRUE(phone().type(typed));
        EXPECT_EQ(field.text(), kept) << what;
        field.removeFromParent();
    }

    // What comes before tells how a character joins on: here the second half of a flag, after the first.
    auto& field = addField({.width = 200, .height = 50, .use = TextField::Use::Edit}, "🇩");
    // Four bytes are left after the first half of the flag. Looked at alone, the typed text is one
    // flag of 8 bytes and nothing of it would fit. Read after the 🇩, its first letter completes a
    // character and is kept.
    field.setMostBytes(8);
    phone().tap({190, 25});
    ASSERT_TRUE(phone().type("🇪🇸"));
    EXPECT_EQ(field.text(), "🇩🇪");
}

TEST_F(Text, AnInputFieldIsEdited)
{
    auto& field = addField({.width = 200, .height = 50, .use = TextField::Use::Edit}, "grün");
    int left = 0;
    field.listen(field, FocusEvent::FOCUS_OUT, [&] { ++left; });
    EXPECT_FALSE(phone().type("lost"));

    phone().tap({190, 25});
    keyboard().press(EditKey::Left);
    keyboard().press(EditKey::Backspace);
    // The ü has been removed, so this goes between r and n. The `<` is taken as text, not as
    // markup, and the newline becomes a blank.
    ASSERT_TRUE(phone().type("<😀\n"));
    EXPECT_EQ(field.text(), "gr<😀 n");

    keyboard().press(EditKey::Left);
    // Selects the emoji as one character. It is cut, pasted at the start, and Delete then removes
    // the g behind it.
    keyboard().press(EditKey::Left, true);
    keyboard().press(EditKey::Cut);
    keyboard().press(EditKey::Home);
    keyboard().press(EditKey::Paste);
    keyboard().press(EditKey::Delete);
    EXPECT_EQ(field.text(), "😀r< n");

    // An input method counts in UTF-16, where the emoji is two units.
    keyboard().press(EditKey::End);
    keyboard().press(EditKey::Left);
    // The caret stands before the n, with five units ahead of it: two for the emoji, then r, < and
    // the blank. Starting 5 back and erasing 4 leaves the blank.
    keyboard().eraseAroundCaret(-5, 4);
    EXPECT_EQ(field.text(), " n");

    // The drag selects the whole text. Each composition replaces the one before, and the typed
    // character replaces the last, so no k or a remains.
    phone().drag({3, 25}, {190, 25}, 100ms);
    keyboard().compose("k");
    keyboard().compose("ka");
    keyboard().type("か");
    EXPECT_EQ(field.text(), "か");

    ASSERT_TRUE(phone().type(std::string(60, 'W')));
    EXPECT_TRUE(field.bounds().contains(field.caretBox().center()))
        << "the text scrolls to keep the caret in sight";
    field.selectAll();
    ASSERT_TRUE(phone().type("W"));
    // Unscrolled, the caret after the last letter lies beyond the text's width by the margin at
    // the left. A field still scrolled would show it further left.
    EXPECT_GT(field.caretBox().x, field.textWidth()) << "and back when it has become shorter";

    keyboard().open(field);
    EXPECT_TRUE(hardware().softKeyboardShown);
    phone().tap({400, 400});
    // One loss of focus in all: none of the editing above may have sent the event.
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(hardware().softKeyboardShown);
    EXPECT_EQ(phone().runtime().nextDue(), std::nullopt) << "the caret has stopped blinking";

    keyboard().open(field);
    // Removing the field while it has the focus must also close the keyboard and end typing.
    field.removeFromParent();
    EXPECT_FALSE(hardware().softKeyboardShown);
    EXPECT_FALSE(phone().type("lost"));
}

} // namespace
} // namespace tindrel
