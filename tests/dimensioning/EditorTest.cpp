/*
 * Tests the editor from the outside, by strokes and taps on the simulated screen, and checks what
 * it draws, what it stores and what goes into the saved picture. A typical test opens a project
 * with given elements, works a tool, calls save() and compares storedElements() with what it
 * expects; pressing the pen afterwards shows whether the same elements come back. Points given to
 * draw() are pixels of the photo, while those given to phone() are pixels of the screen. The
 * pointer tests share drawCallouts(), keepClear() and standApart(), which turn distances on the
 * photo into distances on the screen.
 */
#include "dimensioning/elements/ElementGeometry.h"
#include "dimensioning/elements/ElementJson.h"
#include "dimensioning/elements/ImDimObj.h"
#include "runtime/core/Arithmetic.h"
#include "shell/G.h"
#include "shell/Lang/Lang.h"
#include "tests/dimensioning/AngleStrokes.h"
#include "tests/dimensioning/DimensioningTest.h"

#include <functional>

namespace tindrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The ends differ by 21 in height, so that levelling the line shows. Its middle is at (400,
// 510.5), which is why the tests touch it at (400, 510).
const std::string oneLine = R"([{"x1":200,"y1":500,"x2":600,"y2":521,"lineWidth":6,"textSize":30}])";

/// At 480 x 854 it shows at 0.3 of its size, at 1080 x 2400 at 0.675.
constexpr PixelSize widePhoto{1600, 1200};
// The small screen must stay first: the test of the plain row takes screens[0] and works with its
// scale of 0.3.
constexpr PixelSize screens[]{{480, 854}, {1080, 2400}};

// Returns the first element in drawing order, or null when there is none. The pointer leads into
// the display tree, so shownElement() hands out a copy instead.
const ImDimObj* findElement(const DisplayObject& object)
{
    if (const auto* const element = dynamic_cast<const ImDimObj*>(&object))
        return element;
    for (const auto& child : object.children()) {
        if (const ImDimObj* const found = findElement(*child))
            return found;
    }
    return nullptr;
}

/// Callouts drawn one after the other on one photo, each from its first corner to its second.
struct CalloutsCase {
    const char* what;
    PixelSize photo;
    std::vector<std::pair<Point, Point>> boxes;
    /// What the project holds before.
    std::string stored = "[]";
};

class Editor : public DimensioningTest {
protected:
    void slideKnobTo(double x)
    {
        // The knob is dragged level from its own middle to an x on the screen. The wait afterwards
        // gives the panel time to go away by itself.
        const Point knob = boxOfNamed("knob").center();
        phone().drag(knob, {x, knob.y}, 100ms);
        wait(500ms);
    }

    void flip(std::string_view toggle) { phone().tap(boxOfNamed(toggle).bottomRight() - Point{20, 20}); }

    /// The first element as the editor draws it.
    DimensionElement shownElement()
    {
        const ImDimObj* const element = findElement(stage());
        // The tip "none" makes a comparison fail with a readable message when nothing is drawn,
        // where a null pointer would end the whole run.
        return element ? element->getElement() : DimensionElement{.tip = "none"};
    }

    /// Sets the callout's number of pointers in its panel.
    void givePointers(int count)
    {
        // The callout must be the active element with its tool open. The number counts once Save
        // is chosen, and the callout stays active afterwards.
        press("textToolText");
        tap(std::to_string(count));
        choose("Save");
    }

    /// On a new project of that photo, on that screen, draws a callout box and gives it that many pointers
    /// in the panel that opens.
    void drawCallout(PixelSize screen, PixelSize photo, Point from, Point to, int pointers)
    {
        // Callers loop over screens and boxes, and storedElements() reads the first row, so the
        // project of the round before has to go first.
        sql("delete from ImageDimensions");
        openList({.screen = screen});
        openProject("[]", photo);
        press("textTool");
        draw({from, to});
        tap(std::to_string(pointers));
        choose("Save");
    }

    /// Whether the callout's pointers end within the photo and off its box, with rings that stand clear of
    /// each other on the screen.
    testing::AssertionResult standApart(const DimensionElement& callout, PixelSize photo)
    {
        // Screen pixels per pixel of the photo. This holds while the view is not turned, as the
        // box's width is then the photo's own.
        const double scale = boxOfNamed("photo").width / photo.width;
        // A ring's outline lies across its radius; between two outlines, half a ring's radius of air.
        const double clear = 2 * G::SIZE(16) + G::SIZE(1) + G::SIZE(16) / 2;
        // With design sizes of 16 and 1, the least distance is 32 + 1 + 8 = 41 px on the screen.
        // At a scale of 0.3 that is about 137 pixels of the photo.
        const auto& ends = callout.attachments;
        for (std::size_t i = 0; i < ends.size(); ++i) {
            if (!Rect::of(photo).contains(ends[i]))
                return testing::AssertionFailure() << "pointer " << i << " ends outside the photo";
            if (callout.calloutBox().contains(ends[i]))
                return testing::AssertionFailure() << "pointer " << i << " ends under the box";
            // Looks back at the earlier pointers alone, so that each pair is measured once.
            for (std::size_t j = 0; j < i; ++j) {
                if (const double apart = distance(ends[i], ends[j]) * scale; apart < clear)
                    return testing::AssertionFailure() << "pointers " << j << " and " << i << " stand "
                                                       << apart << " px apart on the screen";
            }
        }
        return testing::AssertionSuccess();
    }

    /// Whether a pixel of a JPEG is red rather than the grey or blue of the photo. A head two pixels across
    /// comes out of the JPEG a little tinged by the photo around it.
    static testing::AssertionResult isReddish(const Picture& picture, int x, int y)
    {
        const auto found = static_cast<Color>(picture.pixel(x, y) & 0xFFFFFFU);
        const int r = found >> 16 & 0xFF;
        const int g = found >> 8 & 0xFF;
        const int b = found & 0xFF;
        // The red of new elements has the channels 237, 28 and 36 and passes with room to spare.
        // The photo's grey fails with a red of 128, and its blue with a red of 0.
        if (r > 0xB0 && g < 0x60 && b < 0x80)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the pixel is " << std::hex << found;
    }

    /// Whether the stored picture, which the thumbnail shows, has an arrowhead at each of these ends.
    testing::AssertionResult drawnInThePicture(const DimensionElement& callout)
    {
        // The picture is named after the project's id, which is read from the table because
        // projects are deleted and made anew within one test.
        const Picture annotated =
            storedPicture("dim_complete_" + sql("select id from ImageDimensions").at(0) + ".jpg");
        const Point middle = callout.calloutBox().center();
        // Within the head: its width there is that of the stroke.
        const double inHead = 2 * G::SIZE(callout.lineWidth);
        for (const Point end : callout.attachments) {
            // Steps from the pointer's end towards the middle of the box. With the end at (400,
            // 200), the middle at (400, 800) and 12 for inHead, the pixel looked at is (400, 212).
            // The end must not be the middle itself, or the distance divided by is 0.
            const Point inside = end + (middle - end) * (inHead / distance(middle, end));
            if (auto found = isReddish(annotated, toInt(inside.x), toInt(inside.y)); !found)
                return found << " at the head of the pointer to " << testing::PrintToString(end);
        }
        return testing::AssertionSuccess();
    }

    /// Whether the rings on the ends of a callout's pointers from `first` on lie on the photo on the screen,
    /// off every box, and clear of the ring and of the grab area of every other point.
    testing::AssertionResult keepClear(const DimensionElements& elements, std::size_t callout,
                                       std::size_t first, PixelSize photo)
    {
        // Positions below are in screen pixels but counted from the photo's top left corner, so
        // the black around the photo does not enter.
        const double scale = boxOfNamed("photo").width / photo.width;
        // A ring's outline lies across its radius.
        const double ring = G::SIZE(16) + G::SIZE(1) / 2.0;
        const double grab = G::SIZE(30);
        // Places may lie exactly on a limit, and rounding must not fail them there.
        constexpr double slack = 1e-6;
        const auto& ends = elements.at(callout).attachments;
        // Pointers before `first` are left out, because a finger may have dragged them to places
        // that break these rules.
        for (std::size_t i = first; i < ends.size(); ++i) {
            const Point end = ends[i] * scale;
            const Point far =
                Point{static_cast<double>(photo.width), static_cast<double>(photo.height)} * scale;
            // The smallest of the distances to the photo's four edges. With design sizes the ring
            // needs 16.5 px.
            if (std::min({end.x, end.y, far.x - end.x, far.y - end.y}) < ring - slack)
                return testing::AssertionFailure()
                       << "the ring of pointer " << i << " reaches past the photo, at "
                       << testing::PrintToString(end);
            for (std::size_t k = 0; k < elements.size(); ++k) {
                const DimensionElement& other = elements[k];
                if (other.kind() == DimensionElement::Kind::Callout) {
                    // The box's outline is drawn across its edge, so half of the line's width lies
                    // outside it.
                    const Rect drawn = other.calloutBox().inflated(G::SIZE(other.lineWidth) / 2.0);
                    // The nearest point of the box to a point inside it is that point itself, so
                    // an end under the box counts as 0 px away and fails too.
                    if (const double apart = distance(ends[i], drawn.nearestTo(ends[i])) * scale;
                        apart < ring - slack)
                        return testing::AssertionFailure() << "the ring of pointer " << i << " lies " << apart
                                                           << " px from the box of element " << k;
                }
                for (const Point point : grabbedPoints(other)) {
                    const double apart = distance(ends[i], point) * scale;
                    // A finger that comes down anywhere on the ring should not be within reach of
                    // another point, hence the grab radius plus the ring: 30 + 16.5 = 46.5 px with
                    // design sizes. The pointer's own end is among the grabbed points and has to
                    // be passed over.
                    if (apart < grab + ring - slack && !(k == callout && point == ends[i]))
                        return testing::AssertionFailure()
                               << "the ring of pointer " << i << " lies " << apart << " px from "
                               << testing::PrintToString(point) << " of element " << k;
                }
            }
        }
        return testing::AssertionSuccess();
    }

    /// Draws the callouts of the case, each given two pointers, then its second moved on to where the next
    /// new one would go, then three more; and sees that every new one keeps clear, that what the editor shows
    /// is stored, drawn in the picture and shown again, and that each pointer follows a finger on its end.
    void drawCallouts(PixelSize screen, const CalloutsCase& test)
    {
        // An ASSERT below leaves this method but not the test, so the caller goes on with its next
        // case. The trace tells which case and screen a failure belongs to.
        SCOPED_TRACE(testing::Message() << test.what << " at " << screen.width << "x" << screen.height);
        sql("delete from ImageDimensions");
        openList({.screen = screen});
        openProject(test.stored, test.photo);
        // Stored elements come first in the list. With a line and an angle stored, the first
        // callout drawn has index 2.
        const std::size_t before = shownElements().size();
        // The last column and row have the numbers width - 1 and height - 1, so a target held
        // within this rectangle is a pixel of the photo.
        const Rect pixels = Rect::of({test.photo.width - 1, test.photo.height - 1});
        for (std::size_t index = before; const auto& [from, to] : test.boxes) {
            press("textTool");
            draw({from, to});
            tap("2");
            choose("Save");
            ASSERT_EQ(shownElements().size(), index + 1);
            EXPECT_TRUE(keepClear(shownElements(), index, 0, test.photo));
            const std::vector<Point> two = shownElements()[index].attachments;
            ASSERT_EQ(two.size(), 2U);
            // One spacing further along the row, where a third pointer would go if nothing stood
            // there. With the first two at x 100 and 194, that is 288.
            const Point there = wholePixel(pixels.nearestTo(two[1] + (two[1] - two[0])));
            // A dragged pointer ends on whole pixels, and the target is rounded beforehand, so the
            // two can be compared exactly.
            draw({two[1], there});
            EXPECT_EQ(shownElements()[index].attachments.at(1), there);

            // Pointer 0 was not touched and pointer 1 was moved by the finger; 2 to 4 are new and
            // must find places around them.
            givePointers(5);
            ASSERT_EQ(shownElements()[index].attachments.size(), 5U);
            EXPECT_EQ(shownElements()[index].attachments[0], two[0]);
            EXPECT_TRUE(keepClear(shownElements(), index, 2, test.photo));
            // Lets go of this callout, so that the next press of textTool begins a new one.
            press("textToolCheck");
            ++index;
        }

        const DimensionElements shown = shownElements();
        save();
        EXPECT_EQ(storedElements(), shown);
        for (std::size_t index = before; index < shown.size(); ++index)
            EXPECT_TRUE(drawnInThePicture(shown[index])) << "callout " << index;
        press("pen");
        EXPECT_EQ(shownElements(), shown);

        // The length of SIZE(10) screen pixels in pixels of the photo. For 10 px on a photo 1600
        // wide, shown 480 wide, that is 33.3.
        const double step = G::SIZE(10) * test.photo.width / boxOfNamed("photo").width;
        for (std::size_t index = before; index < shown.size(); ++index) {
            const Point middle = shown[index].calloutBox().center();
            // A touch on the box makes the callout active, after which its pointers can be taken
            // by their ends.
            draw({middle});
            for (std::size_t i = 0; i < shown[index].attachments.size(); ++i) {
                const Point end = shownElements()[index].attachments[i];
                // The pointer goes towards its own box, which is a way into the photo even for an
                // end close to the edge. The target is rounded as the editor rounds it.
                const Point to = wholePixel(end + (middle - end) * (step / distance(middle, end)));
                draw({end, to});
                const DimensionElement moved = shownElements()[index];
                EXPECT_EQ(moved.attachments.at(i), to) << "callout " << index << ", pointer " << i;
                // Had the touch taken the whole callout instead of the pointer, the box would have
                // moved along.
                EXPECT_EQ(moved.calloutBox(), shown[index].calloutBox())
                    << "callout " << index << ", pointer " << i;
            }
            press("textToolCheck");
        }
    }

    /// Whether leaving would ask first. The editor stays only if it would.
    bool asksBeforeLeaving()
    {
        phone().back();
        const bool asked = showsPhrase("DimensionsUnsaved");
        if (asked)
            choose("No");
        return asked;
    }
};

TEST_F(Editor, PanelsStyleTheActiveElementAndTheNextOne)
{
    openProject();
    press("lineTool");
    draw({{100, 100}, {500, 200}});
    press("capStyle");
    press("caps3");
    press("capStyle");
    press("lineType2");
    press("rainbowLine");
    press("color7");
    press("lineWidthLine");
    // On this screen, 480 px wide, the slider's two ends are x 479 and x 0. The expected elements
    // show what they stand for: a line width of 60 and a text size of 10.
    slideKnobTo(479);
    press("textSizeLine");
    slideKnobTo(0);
    EXPECT_FALSE(showsNamed("knob"));

    press("lineToolCheck");
    press("angleTool");
    press("rainbowAngle");
    // No angle is active yet, so this colour is for the next one drawn.
    press("color4");
    // One stroke gives both arms. Of its five points the element keeps the start, the corner at
    // (500, 600) and the end.
    draw({{100, 600}, {200, 600}, {500, 600}, {500, 400}, {500, 300}});
    save();

    const DimensionElement line{.x1 = 100,
                                .y1 = 100,
                                .x2 = 500,
                                .y2 = 200,
                                .lineWidth = 60,
                                .lineType = 2,
                                .arrowStyle = 3,
                                .colorStyle = 7,
                                .textSize = 10};
    // Width, line type, arrow style and text size carry over from the line before, though they
    // were set with another tool. The colour alone differs, as it was chosen anew.
    const DimensionElement angle{.tip = "angle",
                                 .x1 = 100,
                                 .y1 = 600,
                                 .x2 = 500,
                                 .y2 = 600,
                                 .x3 = 500,
                                 .y3 = 300,
                                 .lineWidth = 60,
                                 .lineType = 2,
                                 .arrowStyle = 3,
                                 .colorStyle = 4,
                                 .textSize = 10};
    EXPECT_THAT(storedElements(), ElementsAre(line, angle));
}

TEST_F(Editor, TheTextPanelLabelsAndLevelsALineOnlyOnSave)
{
    openProject(oneLine);
    draw({{400, 510}});
    press("textMetricsLine");
    fillIn("Dimension", "dropped");
    choose("Cancel");
    EXPECT_FALSE(shows("dropped"));

    press("textMetricsLine");
    // The quotes, angle brackets and the ready-made entity below must come back letter for letter
    // from the field, the JSON and the database.
    fillIn("Dimension", "3' <4>\"");
    fillIn("Comment", "A &amp; B");
    for (const char* const toggle : {"TextBackground", "Makeithorizontal", "Makeitvertical"})
        flip(toggle);
    choose("Save");
    // Saving the panel a second time without a change must leave the texts and the position alone.
    press("textMetricsLine");
    choose("Save");
    save();

    // Both direction toggles were flipped, and the line ends up level: its ends keep x 200 and
    // 600, and both take the middle height, 510.5, stored as 510.
    EXPECT_THAT(storedElements(), ElementsAre(DimensionElement{.x1 = 200,
                                                               .y1 = 510,
                                                               .x2 = 600,
                                                               .y2 = 510,
                                                               .lineWidth = 6,
                                                               .textSize = 30,
                                                               .textDesc = "3' <4>\"",
                                                               .textComm = "A &amp; B",
                                                               .textBack = true}));
}

TEST_F(Editor, TheFieldsOfAnElementsTextsTakeNoMoreThanItCanHold)
{
    // One byte more than fits, so that a limit that is off by one shows. The surplus byte is cut
    // and the rest is kept.
    const std::string tooLong(DimensionElement::mostTextBytes + 1, 'x');
    const std::string longest(DimensionElement::mostTextBytes, 'x');
    openProject(oneLine);
    draw({{400, 510}});
    press("textMetricsLine");
    fillIn("Dimension", tooLong);
    fillIn("Comment", tooLong);
    choose("Save");
    press("lineToolCheck");

    press("textTool");
    draw({{100, 100}, {300, 200}});
    // The panel opens by itself once the box is drawn. For a callout the text of this field is
    // stored as textDesc, where a line's goes to textComm.
    fillIn("Comment", tooLong);
    choose("Save");
    save();

    const DimensionElements stored = storedElements();
    ASSERT_EQ(stored.size(), 2U);
    EXPECT_EQ(stored[0].textDesc, longest);
    EXPECT_EQ(stored[0].textComm, longest);
    EXPECT_EQ(stored[1].textDesc, longest);
}

TEST_F(Editor, AStoredTextLongerThanItsFieldTakesIsShownAndSavedWhole)
{
    // With spaces in a callout, without them under a line.
    constexpr std::size_t longer = DimensionElement::mostTextBytes + 2000;
    std::string words(longer, 'w');
    // Puts a space at 4, 9, 14 and so on, which makes words of four letters. The bound keeps the
    // last character from being a space.
    for (std::size_t space = 4; space + 1 < longer; space += 5)
        words[space] = ' ';
    const DimensionElement line{
        .x1 = 200, .y1 = 500, .x2 = 600, .y2 = 500, .textSize = 30, .textComm = std::string(longer, 'x')};
    const DimensionElement callout{
        .tip = "text", .x1 = 700, .y1 = 100, .x2 = 900, .y2 = 300, .textSize = 30, .textDesc = words};
    // Compared whole, as texts this long would fill the log.
    openProject(elementsToJson({line, callout}));
    EXPECT_FALSE(showsPhrase("ErrorReadingElements"));
    EXPECT_TRUE(shownElements() == DimensionElements({line, callout})) << "the editor shows the marks";
    EXPECT_TRUE(shows(words));
    EXPECT_TRUE(shows(line.textComm));

    // Its field holds it whole, and gives it back so.
    draw({{800, 200}});
    // Saving the pointer count sends the callout's long text through its field as well. The line's
    // panel is not opened, so the line must come back unchanged.
    givePointers(2);
    save();
    const DimensionElements stored = storedElements();
    ASSERT_EQ(stored.size(), 2U);
    EXPECT_TRUE(stored[0] == line);
    EXPECT_TRUE(stored[1].textDesc == words);
    EXPECT_EQ(stored[1].attachments.size(), 2U);
}

TEST_F(Editor, ACalloutKeepsItsPointersAndGetsNewOnesWithinThePhoto)
{
    openProject();
    press("textTool");
    draw({{800, 400}, {900, 500}});
    tap("5");
    choose("Save");
    // Takes the first pointer by its end, below the photo's top at the x of the first corner, and
    // drags it away. The panel is then saved without a change, which must not put it back.
    draw({{800, 64}, {100, 600}});
    press("textToolText");
    choose("Save");
    save();
    // New pointers stand 94 pixels of the photo apart, 47 on the screen at half size. From 800 the
    // row goes right to 894; the next would be at 988, past the width of 960, so it goes on to the
    // left of 800 with 706, 612 and 518.
    EXPECT_THAT(storedElements().at(0).attachments,
                ElementsAre(Point{100, 600}, Point{894, 64}, Point{706, 64}, Point{612, 64}, Point{518, 64}));

    press("pen");
    draw({{850, 450}});
    press("textToolText");
    // Fewer pointers take away from the end of the list, so the first one, placed by hand, is what
    // remains.
    tap("1");
    choose("Save");
    save();
    EXPECT_THAT(storedElements().at(0).attachments, ElementsAre(Point{100, 600}));
}

TEST_F(Editor, MorePointersEachTakeAPlaceOfTheirOwn)
{
    openProject();
    press("textTool");
    draw({{100, 400}, {300, 500}});
    tap("2");
    choose("Save");
    // The callout is still active after Save, so this reopens the panel of the same one. Pointers
    // 3 and 4 then continue the row of the first two.
    press("textToolText");
    tap("4");
    choose("Save");
    save();
    // At this scale a mark's radius apart, each ring would reach into where a touch takes the next pointer.
    EXPECT_THAT(storedElements().at(0).attachments,
                ElementsAre(Point{100, 64}, Point{194, 64}, Point{288, 64}, Point{382, 64}));
}

TEST_F(Editor, NewPointersStandApartAndTheEditorShowsWhatIsStored)
{
    // The first corners lie where a row running to the right may not fit. From x 1486, one spacing
    // of 16 / 0.3 / 0.3 = 178 already reaches 1664, past the photo's width of 1600.
    const struct {
        const char* box;
        Point from;
        Point to;
    } boxes[]{
        {"near the right edge, drawn leftwards", {1486, 660}, {880, 900}},
        {"at the right edge, drawn leftwards", {1599, 300}, {1300, 500}},
        {"at the right edge, drawn rightwards", {1300, 300}, {1599, 500}},
        {"at the left edge, drawn rightwards", {0, 700}, {300, 900}},
        {"at the left edge, drawn leftwards", {300, 700}, {0, 900}},
        {"across the top", {10, 0}, {1590, 150}},
    };
    for (const PixelSize screen : screens) {
        for (const auto& [box, from, to] : boxes) {
            SCOPED_TRACE(testing::Message() << box << " at " << screen.width << "x" << screen.height);
            drawCallout(screen, widePhoto, from, to, 5);
            const DimensionElement shown = shownElement();
            EXPECT_EQ(shown.attachments.size(), 5U);
            EXPECT_TRUE(standApart(shown, widePhoto));
            save();
            EXPECT_EQ(storedElements().at(0), shown);
            EXPECT_TRUE(drawnInThePicture(shown));
            press("pen");
            EXPECT_EQ(shownElement(), shown);
        }
    }
}

TEST_F(Editor, WhereTheRowFitsItRunsRightwardsFromTheFirstCorner)
{
    // There is room for the plain row: its last pointer lands at x 100 + 4 * 177.8 = 811. On the
    // screen the spacing is 53.3 px, wider than the 47 px of the photo shown at half size, so
    // nothing forces the row further apart.
    drawCallout(screens[0], widePhoto, {100, 700}, {400, 900}, 5);
    // The spacing that it has always had: a mark's radius over the scale, in pixels of the photo.
    const double row = 16 / 0.3 / 0.3;
    EXPECT_THAT(shownElement().attachments,
                ElementsAre(Point{100, row}, Point{100 + row, row}, Point{100 + 2 * row, row},
                            Point{100 + 3 * row, row}, Point{100 + 4 * row, row}));
}

TEST_F(Editor, MorePointersLeaveThoseThereWhereTheyAreAndKeepClearOfThem)
{
    for (const PixelSize screen : screens) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        drawCallout(screen, widePhoto, {1450, 600}, {1000, 800}, 2);
        const std::vector<Point> two = shownElement().attachments;
        // The second one is moved to where the next new one would go.
        draw({two[1], two[1] + (two[1] - two[0]) * 2});
        // Read back and not computed, because the finger leaves the pointer on a whole pixel while
        // its start may be fractional.
        const Point moved = shownElement().attachments[1];

        givePointers(4);
        const DimensionElement four = shownElement();
        ASSERT_EQ(four.attachments.size(), 4U);
        EXPECT_EQ(four.attachments[0], two[0]);
        EXPECT_EQ(four.attachments[1], moved);
        EXPECT_TRUE(standApart(four, widePhoto));

        givePointers(5);
        const DimensionElement five = shownElement();
        ASSERT_EQ(five.attachments.size(), 5U);
        // Compares over the length of the shorter list: the four earlier pointers must be the
        // first four of the five, unmoved.
        EXPECT_TRUE(std::equal(four.attachments.begin(), four.attachments.end(), five.attachments.begin()));
        EXPECT_TRUE(standApart(five, widePhoto));
        save();
        EXPECT_EQ(storedElements().at(0), five);
    }
}

TEST_F(Editor, OnANarrowPhotoTheNewPointersGoOnToFurtherLines)
{
    // 62 px wide on the small screen and 100 px on the large one: two places to a line at most.
    constexpr PixelSize narrow{60, 600};
    for (const PixelSize screen : screens) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        // With at most two places to a line, five pointers need three lines or more. The box
        // covers rows 400 to 500, which leaves the space above and below it.
        drawCallout(screen, narrow, {50, 400}, {10, 500}, 5);
        const DimensionElement shown = shownElement();
        EXPECT_EQ(shown.attachments.size(), 5U);
        EXPECT_TRUE(standApart(shown, narrow));
        save();
        EXPECT_EQ(storedElements().at(0), shown);
    }
}

TEST_F(Editor, NewPointersOfOneCalloutKeepClearOfItsBoxWhereverItLies)
{
    // Corners at 1599 and 1199 are the photo's last column and row, so the box touches the edge
    // and leaves no place on that side. Where the first corner is at x 1599, a row that starts
    // there has to run to the left.
    const CalloutsCase cases[]{
        {"in the middle", widePhoto, {{{600, 500}, {1000, 700}}}},
        {"at the top edge", widePhoto, {{{500, 0}, {1100, 150}}}},
        {"at the bottom edge", widePhoto, {{{500, 1050}, {1100, 1199}}}},
        {"at the left edge", widePhoto, {{{0, 500}, {300, 700}}}},
        {"at the right edge", widePhoto, {{{1599, 500}, {1300, 700}}}},
        {"in the top left corner", widePhoto, {{{0, 0}, {300, 200}}}},
        {"in the top right corner", widePhoto, {{{1599, 0}, {1300, 200}}}},
        {"in the bottom left corner", widePhoto, {{{0, 1199}, {300, 1000}}}},
        {"in the bottom right corner", widePhoto, {{{1599, 1199}, {1300, 1000}}}},
        // Its top lies 40 to 76 px below the first row of places on the large screen.
        {"below the first row", widePhoto, {{{200, 170}, {700, 300}}}},
    };
    for (const PixelSize screen : screens) {
        for (const CalloutsCase& test : cases)
            drawCallouts(screen, test);
    }
}

TEST_F(Editor, NewPointersKeepClearOfOtherCalloutsAndOfLinesAndAngles)
{
    // A later callout must keep clear of the boxes and pointers of the ones before it. In the last
    // case, a plain row from x 300 on the small screen would put its third pointer at (655.6,
    // 177.8). That is 52 pixels of the photo, or 16 on the screen, from the line's end at (700,
    // 150), and so within its grab area.
    const CalloutsCase cases[]{
        {"two in one column", widePhoto, {{{200, 400}, {500, 550}}, {{200, 700}, {500, 850}}}},
        {"three in one column",
         widePhoto,
         {{{200, 400}, {500, 550}}, {{200, 700}, {500, 850}}, {{200, 1000}, {500, 1150}}}},
        {"two in one row", widePhoto, {{{100, 500}, {400, 650}}, {{600, 500}, {900, 650}}}},
        {"three in one row",
         widePhoto,
         {{{100, 500}, {400, 650}}, {{600, 500}, {900, 650}}, {{1100, 500}, {1400, 650}}}},
        {"beside a line and an angle",
         widePhoto,
         {{{300, 600}, {700, 800}}},
         R"([{"x1":100,"y1":150,"x2":700,"y2":150,"lineWidth":7},
             {"tip":"angle","x1":900,"y1":100,"x2":1100,"y2":100,"x3":1100,"y3":300,"lineWidth":7}])"},
    };
    for (const PixelSize screen : screens) {
        for (const CalloutsCase& test : cases)
            drawCallouts(screen, test);
    }
}

TEST_F(Editor, NewPointersStayOnPhotosOfEveryShape)
{
    // The scale decides how much of the photo a ring needs. On the small screen the wide photo is
    // shown at 480 / 2400 = 0.2, so that 46.5 px between a new pointer and another point are 232
    // of its 600 rows.
    const CalloutsCase cases[]{
        // Shown at 1.2 and 2.7 times its size.
        {"on a small photo", {400, 320}, {{{100, 130}, {300, 250}}, {{120, 20}, {280, 80}}}},
        {"on a tall narrow photo", {330, 1200}, {{{50, 500}, {280, 650}}, {{50, 800}, {280, 950}}}},
        {"on a wide photo", {2400, 600}, {{{1000, 350}, {1400, 550}}, {{200, 300}, {600, 500}}}},
    };
    for (const PixelSize screen : screens) {
        for (const CalloutsCase& test : cases)
            drawCallouts(screen, test);
    }
}

/// On the screen of the parameter.
class EditorOnScreen : public Editor, public testing::WithParamInterface<PixelSize> {
protected:
    // Takes the place of the inherited SetUp(), so that the app is started once, on the right
    // screen.
    void SetUp() override { openList({.screen = GetParam()}); }
};

TEST_P(EditorOnScreen, AnAngleDrawnInOneQuickOrRoughStrokeReadsAsItWasDrawn)
{
    // It fits the width of both screens, at two scales.
    constexpr PixelSize tallPhoto{720, 960};
    // Chooses by the description of the stroke: two angles, 30 and 90 degrees, times three ways of
    // drawing the corner. The count of 6 checked below fails if the wording of the descriptions
    // changes.
    const auto isHardest = [](const AngleStroke& angle) {
        return angle.what.find("heading 90 turning right") != std::string::npos &&
               (angle.what.starts_with("30°") || angle.what.starts_with("90°")) &&
               (angle.what.ends_with("48 px apart") || angle.what.ends_with("20 px past the corner") ||
                angle.what.ends_with("rounded"));
    };
    openProject("[]", tallPhoto);
    // Pixels of the photo per screen pixel, measured through the view itself. On the small screen
    // the photo is shown at 480 / 720, which gives 1.5.
    const double pixel = 100 / distance(onScreen({0, 0}), onScreen({100, 0}));
    // With the corner in the photo's middle, the longer arm takes 200 * 1.5 = 300 pixels on the
    // small screen, which fits into the 360 to either side.
    std::vector<AngleStroke> angles =
        anglesByHand({360, 480}, G::SIZE(160) * pixel, G::SIZE(200) * pixel, pixel);
    std::erase_if(angles, std::not_fn(isHardest));
    ASSERT_EQ(angles.size(), 6U);

    press("angleTool");
    for (const AngleStroke& angle : angles) {
        draw(angle.way);
        // All strokes share one corner. Leaving the tool and taking it up again makes the next
        // stroke a new angle, where it could otherwise take hold of the last one.
        press("angleToolCheck");
        press("angleTool");
    }
    save();
    const DimensionElements drawn = storedElements();
    ASSERT_EQ(drawn.size(), angles.size());
    // Elements are stored in the order they were drawn, so the same index leads to the stroke
    // behind each.
    for (std::size_t i = 0; i < angles.size(); ++i)
        EXPECT_LT(misreading(drawn[i], angles[i]), 2) << angles[i].what;
}

INSTANTIATE_TEST_SUITE_P(, EditorOnScreen, testing::ValuesIn(bothScreens), screenName);

TEST_F(Editor, AQuickAngleReadsAsDrawnOnAZoomedPhoto)
{
    openProject();
    const Point corner{480, 360};
    press("zoomTool");
    // Two taps with no wait between them make a double tap, which doubles the zoom about the
    // corner.
    phone().tap(onScreen(corner));
    phone().tap(onScreen(corner));
    wait(500ms);
    press("zoomToolCheck");
    const double pixel = 100 / distance(onScreen({0, 0}), onScreen({100, 0}));
    // The photo is shown at half its size at first, so after doubling one of its pixels is one
    // screen pixel. The distances below rely on that.
    ASSERT_NEAR(pixel, 1, 0.01);

    // A right angle from the right and down, with arms of 120 screen pixels and 40 between samples, the
    // corner between two.
    std::vector<Point> way{corner + Point{120, 0} * pixel};
    // Negative values lie on the right arm and positive ones on the lower arm: -100, -60, -20, 20,
    // 60 and 100. Taking the sample 20 px right of the corner for the corner itself would read
    // about 99.5 degrees.
    for (double past = -100; past < 120; past += 40)
        way.push_back(corner + (past < 0 ? Point{-past, 0} : Point{0, past}) * pixel);
    way.push_back(corner + Point{0, 120} * pixel);
    press("angleTool");
    draw(way);
    save();
    ASSERT_THAT(storedElements(), testing::SizeIs(1));
    EXPECT_NEAR(arcOf(storedElements()[0]).sweep, 90, 2);
}

TEST_F(Editor, OneTouchPicksAndMovesAndTheNextGrabsOrDeselects)
{
    openProject(oneLine);
    // The first point lies on the line and picks it; the same touch then moves it by the whole
    // way, (50, -100). Its ends go to (250, 400) and (650, 421).
    draw({{400, 510}, {420, 300}, {450, 410}});
    EXPECT_TRUE(showsNamed("lineToolCheck"));
    EXPECT_FALSE(showsNamed("lineTool"));

    // This one is lifted below the photo.
    draw({{650, 421}, {700, 700}, {800, 800}});
    // Starts away from the line, so it deselects and draws nothing, although the finger moves on.
    draw({{50, 50}, {300, 300}});
    EXPECT_TRUE(showsNamed("lineTool"));

    save();
    ASSERT_EQ(storedElements().size(), 1U);
    EXPECT_EQ(storedElements()[0].p1(), (Point{250, 400}));
    // The finger was lifted at y 800 on a photo 720 high. The end stays at the last point that lay
    // on the photo.
    EXPECT_EQ(storedElements()[0].p2(), (Point{700, 700}));
}

TEST_F(Editor, TheMagnifierShowsTheTurnedPhotoAwayFromTheFinger)
{
    openProject();
    press("rotate");
    press("lineTool");
    phone().down(onScreen({900, 360}));
    phone().move(onScreen({480, 700}));
    // The finger is near the photo's bottom, which is at the left of the turned view, so the
    // magnifier stands on the right.
    EXPECT_GT(boxOfNamed("magnifierWindow").x, 300);

    // The blue quarter ends here, and lies at the top right of the turned view.
    phone().move(onScreen({480, 359}));
    const Point middle = boxOfNamed("magnifierWindow").center();
    // The finger is now in the middle of the photo, and the magnifier has changed to the left
    // side.
    EXPECT_NEAR(middle.x, 80, 1);
    const Picture screen = phone().screenshot();
    EXPECT_TRUE(isColor(screen, 120, 130, blue));
    EXPECT_TRUE(isColor(screen, 40, 130, grey));
    // In the turned view the photo's x grows downwards, so the line being drawn runs down from the
    // finger to its start.
    EXPECT_TRUE(isColor(screen, 80, 230, red));

    phone().up(onScreen({480, 359}));
    EXPECT_FALSE(showsNamed("magnifierWindow"));
}

TEST_F(Editor, OnlyTheZoomModeMovesTheViewAndATurnFitsItAgain)
{
    openProject();
    const Rect fitted = boxOfNamed("photo");
    // Outside the zoom mode, neither two fingers nor one may move the view.
    phone().pinch({240, 400}, 2);
    phone().drag({100, 400}, {200, 400}, 100ms);
    EXPECT_EQ(boxOfNamed("photo"), fitted);

    press("zoomTool");
    phone().tap({120, 300});
    phone().tap({120, 300});
    phone().drag({100, 400}, {150, 380}, 100ms);
    // Doubling about x 120 takes the left edge from 0 to -120, and the drag by 50 then brings it
    // to -70.
    EXPECT_NEAR(distance(boxOfNamed("photo").topLeft(), {-70, 144}), 0, 0.01);
    phone().pinch({240, 400}, 1.5);
    EXPECT_NEAR(boxOfNamed("photo").width, 3 * fitted.width, 0.01);

    press("zoomToolCheck");
    for (int turns = 0; turns < 4; ++turns)
        press("rotate");
    EXPECT_EQ(boxOfNamed("photo"), fitted);
    // One turn more than a full circle, so the view is turned when the editor is left. That alone
    // is no unsaved change, and without saving the stored rotation stays 0.
    press("rotate");
    EXPECT_FALSE(asksBeforeLeaving());
    EXPECT_THAT(sql("select rotate from ImageDimensions"), ElementsAre("0"));
}

TEST_F(Editor, AnEndlessZoomStopsWhereThePhotoCanStillBePaintedAndBroughtBack)
{
    openProject(R"([{"tip":"angle","x1":800,"y1":300,"x2":480,"y2":360,"x3":500,"y3":700,"lineWidth":9,
                     "colorStyle":2}])");
    const Rect fitted = boxOfNamed("photo");
    press("zoomTool");
    // The pinches are centred on the photo's middle, (480, 360), which is also the angle's corner,
    // so the angle stays in view at any zoom.
    for (int pinches = 0; pinches < 40; ++pinches)
        phone().pinch(fitted.center(), 2);
    EXPECT_NEAR(boxOfNamed("photo").width / fitted.width, 1024, 0.01);
    EXPECT_EQ(colorAt({20, 700}), red);

    // One halving must show at once. If the pinches past the limit of 1024 were still counted,
    // thirty halvings would pass before anything moved.
    phone().pinch(fitted.center(), 0.5);
    EXPECT_NEAR(boxOfNamed("photo").width / fitted.width, 512, 0.01);
}

TEST_F(Editor, DeletingAsksFirst)
{
    openProject(R"([{"x1":100,"y1":100,"x2":100,"y2":100}, {"x1":200,"y1":500,"x2":600,"y2":500}])");
    press("lineTool");
    press("trashcanLine");
    // No line is active yet, so the bin has nothing to delete and opens no question.
    EXPECT_THAT(texts("Level5"), IsEmpty());
    press("lineToolCheck");

    // A line whose ends coincide can still be picked, by a touch 10 pixels off it.
    draw({{110, 110}});
    press("trashcanLine");
    choose("Yes");
    EXPECT_TRUE(showsNamed("lineTool"));
    chooseFromMenu("ClearAllElements");
    choose("No");
    save();
    EXPECT_THAT(storedElements(), ElementsAre(testing::Field(&DimensionElement::x1, 200)));

    press("pen");
    chooseFromMenu("ClearAllElements");
    choose("Yes");
    // Clearing counts as a change. The helper answers No, which keeps the editor open for the save
    // that follows.
    EXPECT_TRUE(asksBeforeLeaving());
    save();
    EXPECT_THAT(storedElements(), IsEmpty());
}

TEST_F(Editor, LeavingAsksOnlyAfterAChange)
{
    openProject();
    press("lineTool");
    press("rainbowLine");
    press("rainbowLine");
    EXPECT_FALSE(showsNamed("colorbar"));
    // Opening and closing the colour panel changes nothing, so the editor closes without a
    // question and the pen has to open it again.
    EXPECT_FALSE(asksBeforeLeaving());

    press("pen");
    press("lineTool");
    draw({{100, 100}, {500, 100}});
    phone().back();
    // Yes leaves without saving, so the line just drawn is dropped.
    choose("Yes");
    EXPECT_FALSE(inEditor());
    EXPECT_THAT(storedElements(), IsEmpty());
}

TEST_F(Editor, AProjectWithoutATitleCanBeGivenOne)
{
    import(photo());
    phone().back();
    // Changed while the editor is closed, so that it opens on a project without a title.
    sql("update ImageDimensions set description=''");
    press("pen");
    press("titleTool");
    // Markup, both kinds of quotes and an ampersand must be shown as typed and reach the database
    // unchanged.
    fillIn("Title", "<i>Bob's</i>; \"A\" & B");
    choose("Save");
    EXPECT_LT(boxOf("<i>Bob's</i>; \"A\" & B").y, 90);
    EXPECT_TRUE(asksBeforeLeaving());
    save();
    EXPECT_THAT(sql("select description from ImageDimensions"), ElementsAre("<i>Bob's</i>; \"A\" & B"));
}

TEST_F(Editor, AbsurdElementsAreShownAndSavedAsFarAsTheyCanBe)
{
    // Coordinates beyond any photo, sizes of 0 and two billion, style numbers out of range and
    // absent fields, followed by one ordinary line that must still appear.
    openProject(R"([{"x1":-1e300,"y1":5,"x2":2e9,"y2":5,"lineType":1,"lineWidth":0,"textComm":"far"},
                    {"tip":"angle","x2":-1,"x3":1e30,"lineWidth":2e9,"textSize":2e9,"colorStyle":-1},
                    {"tip":"text","arrowStyle":-5,"attachments":[{"x":1e99,"y":-1e99}]},
                    {"x1":100,"y1":600,"x2":500,"y2":600,"arrowStyle":99,"textSize":30,"textDesc":"sound"}])");
    EXPECT_TRUE(shows("sound"));
    phone().paint();
    // The touch at (300, 5) lies on the first line, which spans the whole photo at that height, so
    // moving such an element is tried too.
    draw({{300, 5}, {900, 700}});
    save();
    // Counts the elements without looking at their values: odd ones may be stored changed, but
    // none may be lost.
    EXPECT_EQ(storedElements().size(), 4U);
}

} // namespace
} // namespace tindrel
