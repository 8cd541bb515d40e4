/*
 * Works the geometry screen by touch from the list of shapes to the printed results. The fixture
 * opens the list before each test, open() brings up one form, and calculate() turns the result
 * block into one line that can be compared with a table. The row variables to type into are looked
 * up in shapeCatalogue(), so the tables need only titles and numbers. The unit system outlives a
 * form and even a restart, so a loop that switches it has to switch it back before the next shape.
 */
#include "calculator/forms/Catalogues.h"
#include "shell/G.h"
#include "tests/calculator/forms/FormTest.h"

namespace tindrel {
namespace {

class Geometry : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        tapPhrase("Geometry");
    }

    void open(std::string_view shape)
    {
        // A title that is not shown, or that reaches below the visible height, cannot be tapped
        // before the list is scrolled. boxOf() is asked only once shows() has found the title.
        if (!shows(shape) || boxOf(shape).bottom() > G::M.PROJH)
            scrollToEnd();
        tap(shape);
        wait(50ms);
    }

    void switchUnits()
    {
        chooseFromMenu("SwitchMetricSystem");
        wait(50ms);
    }

    /// Each label with its first value: "Area: 6 m², Perimeter: 10 m".
    std::string calculate()
    {
        // The results lie below the input rows, so the form is scrolled to its end before the
        // texts are read.
        tapPhrase("Calculate");
        scrollToEnd();
        std::string text;
        const auto sights = sightsIn("RESULT");
        for (std::size_t i = 0; i < sights.size(); ++i) {
            // A text that ends with a colon is a caption, and the text after it is its value:
            // "Area:" and "6 m²" become "Area: 6 m²". Further values in related units follow no
            // colon and are left out. A caption without a value makes at() throw, which fails the
            // test.
            if (sights[i].label.ends_with(':'))
                text += concat(text.empty() ? "" : ", ", sights[i].label, " ", sights.at(i + 1).label);
        }
        return text;
    }
};

// One form with its input and its outcome. The results hold for both unit systems because the same
// numbers are typed as metres and as feet, so only the unit's name differs.
struct ShapeCase {
    std::string_view title;
    /// From the top row down.
    std::vector<std::string_view> typed;
    /// "#" stands for the unit of length.
    std::string_view results;
};

// The curved shapes' values were summed over 200,000 chords or slices, and the others come from coordinates
// and whole-numbered triangles. The ellipse's true circumference is 28.36 and the ellipsoid's area 111.55.
const ShapeCase shapes[]{
    {"Barrel", {"3", "2", "4"}, "Volume: 23.04 #³"},
    {"Circular Sector", {"3", "50"}, "Arc length (L): 2.62 #, Perimeter: 8.62 #, Area: 3.93 #²"},
    {"Circular Segment",
     {"8", "2"},
     "Radius (r): 5 #, Arc length (L): 9.27 #, Area: 11.18 #², Angle (A): 106.26 °"},
    {"Cone",
     {"3", "4"},
     "Slant (a): 5 #, Area: 75.4 #², Base Area: 28.27 #², Lateral Surface Area: 47.12 #², Volume: 37.7 #³"},
    {"Cube", {"2", "3", "5"}, "Area: 62 #², Volume: 30 #³"},
    {"Cylinder", {"2", "5"}, "Area: 87.96 #², Lateral Surface Area: 62.83 #², Volume: 62.83 #³"},
    {"Ellipse", {"5", "4"}, "Circumference: 28.45 #, Area: 62.83 #²"},
    {"Ellipsoid", {"2", "3", "4"}, "Area: 111.6 #², Volume: 100.53 #³"},
    {"N-sided Polygon",
     {"5", "2"},
     "Circumradius (R): 1.7 #, Inradius (r): 1.38 #, Perimeter: 10 #, Area: 6.88 #², "
     "Interior Angle (A): 108 °, Exterior Angle (B): 72 °"},
    {"Paraboloid", {"2", "3"}, "Surface Area: 28.5 #², Total Area: 41.07 #², Volume: 18.85 #³"},
    {"Parallelogram", {"7", "5", "4"}, "Perimeter: 24 #, Area: 28 #²"},
    {"Pyramid",
     {"12", "10", "18"},
     "Area: 564 #², Edge: 15.81 #, Lateral Surface Area: 384 #², Volume: 720 #³"},
    {"Rectangle", {"2", "3"}, "Area: 6 #², Perimeter: 10 #"},
    {"Rise/Run/Angle", {"3", "4"}, "Angle: 36.87 °, Slope: 75 %, Slope length: 5 #"},
    {"Sphere", {"6"}, "Area: 113.1 #², Volume: 113.1 #³"},
    {"Spherical segment",
     {"2", "5"},
     "Base surface Area: 50.27 #², Lateral surface Area: 62.83 #², Area: 113.1 #², Volume: 54.45 #³"},
    {"Trapezoid", {"6", "20", "13", "15"}, "Height (h): 12 #, Perimeter: 54 #, Area: 156 #²"},
    {"Triangle", {"13", "14", "15"}, "Area: 84 #², Perimeter: 42 #"},
};

TEST_F(Geometry, EveryShapeIsCalculatedInMetresAndInFeet)
{
    for (const auto& [title, typed, results] : shapes) {
        // The title must match the catalogue's exactly, since the entry found is dereferenced at
        // once. Its inputs are in the order of the rows, which is why typed[row] belongs to
        // inputs[row].
        const auto inputs = std::ranges::find(shapeCatalogue(), title, &formulaEntry::title)->input;
        open(title);
        // Switching the units empties the rows, so the numbers are typed again for feet. The
        // second switch returns to metres, where the next shape begins.
        for (const std::string_view unit : {"m", "ft"}) {
            for (std::size_t row = 0; row < typed.size(); ++row)
                enter(inputs[row].variable, typed[row]);
            EXPECT_EQ(calculate(), replaceAll(results, "#", unit)) << title;
            switchUnits();
        }
        phone().back();
    }
    phone().back();
    EXPECT_EQ(texts("Level3"), Lines{});
    EXPECT_THAT(log(), testing::Each("screen-view karvo geometry"));
}

TEST_F(Geometry, CalculateBringsTheWholeResultIntoView)
{
    const std::pair<std::string_view, std::vector<std::string_view>> cases[]{
        {"Trapezoid", {"4", "10", "5", "5"}}, {"Pyramid", {"12", "10", "18"}}};
    const double top = G::headerTopHeight;
    const double bottom = G::M.PROJH - G::header3Height;

    for (const auto& [title, typed] : cases) {
        const auto inputs = std::ranges::find(shapeCatalogue(), title, &formulaEntry::title)->input;
        open(title);
        for (const std::string_view unit : {"m", "ft"}) {
            for (std::size_t row = 0; row < typed.size(); ++row)
                enter(inputs[row].variable, typed[row]);
            // calculate() would scroll to the end by itself and hide whether the tap alone brings
            // the results into view, so the phrase is tapped directly and the movement given a
            // second to end.
            tapPhrase("Calculate");
            wait(1s);
            const Rect block = boxOfNamed("RESULT");
            EXPECT_GE(block.y, top) << title << " in " << unit;
            EXPECT_LE(block.bottom(), bottom) << title << " in " << unit;
            switchUnits();
        }
        phone().back();
    }
}

TEST_F(Geometry, AcreageFollowsTheUnitsWhichSurviveARestart)
{
    open("Acreage");
    enter("W", "100");
    enter("L", "100");
    // 100 m by 100 m is 10,000 m², or 2.47 acres. After the restart 66 by 660 gives 43,560 ft²,
    // exactly one acre; read as metres, the same numbers would give about 10.76.
    EXPECT_EQ(calculate(), "Area: 2.47 acre");
    switchUnits();
    EXPECT_EQ(shownIn("W"), "ft inch -");

    restart();
    tapPhrase("Geometry");
    open("Acreage");
    enter("W", "66");
    enter("L", "660");
    EXPECT_EQ(calculate(), "Area: 1 acre");
}

TEST_F(Geometry, SaysSoWhenTheUnitsCannotBeSaved)
{
    open("Acreage");
    sql("DROP TABLE Settings");
    // With the table gone the choice cannot be stored, yet the open form still changes to inches
    // while the message is shown.
    switchUnits();
    EXPECT_TRUE(showsPhrase("SettingNotSaved"));
    EXPECT_TRUE(shows("inch"));
}

TEST_F(Geometry, CalculateReplacesTheResultsAndClearRemovesThem)
{
    open("Rectangle");
    enter("L", "1");
    enter("L", "250", 1);
    // W is still empty and counts as 0, so the area is 0 and the perimeter 2 × 1.25 m. With W at
    // 1.5 the area is 1.875, shown as 1.88.
    EXPECT_EQ(calculate(), "Area: 0 m², Perimeter: 2.5 m");
    enter("W", "1.5");
    EXPECT_EQ(calculate(), "Area: 1.88 m², Perimeter: 5.5 m");

    tap("Clear");
    EXPECT_FALSE(showsNamed("RESULT"));
    // Clear leaves zeros in the row, not the blank fields of a value that cannot be shown.
    EXPECT_EQ(shownIn("L"), "0 m 0 mm");
}

TEST_F(Geometry, FeetInchesAndAFractionAddUp)
{
    open("Rectangle");
    switchUnits();
    enter("L", "5");
    focus("L", 1);
    press("3.9");

    // With the keypad still open, and the list clear of it.
    phone().tap(fieldBox("L", 2).center());
    tap("1/8\"");
    confirm();
    EXPECT_EQ(shownIn("L"), "5 ft 3.9 inch 1/8\"");
    tapPhrase("Calculate");
    // W is empty, so the perimeter is twice the length. Only the whole inches of 3.9 count: 2 × 5'
    // 3 1/8" is 10' 6 1/4".
    EXPECT_TRUE(shows("10' 6 1/4\" "));
}

TEST_F(Geometry, TheCirclesValuesRewriteEachOther)
{
    open("Circle");
    enter("D", "2");
    EXPECT_EQ(shownIn("A"), "3.141592653589793 m²");
    EXPECT_EQ(shownIn("C"), "6 m 283.2 mm");
    // The row typed into keeps its text, so its second field stays blank, while the computed C
    // fills both of its fields.
    EXPECT_EQ(shownIn("D"), "2 m mm");

    switchUnits();
    enter("A", "10");
    EXPECT_EQ(shownIn("A"), "10 ft²");
    EXPECT_EQ(shownIn("D"), "3 ft 6 inch 13/16\"");
    enter("A", "-");
    EXPECT_EQ(shownIn("D"), "ft inch -");

    // No confirm() follows, because choosing a fraction already rewrites the other rows. A
    // circumference of 1/32" gives a diameter of about 0.01", too little for a fraction.
    phone().tap(fieldBox("C", 2).center());
    tap("1/32\"");
    EXPECT_EQ(shownIn("D"), "0 ft 0 inch -");
}

} // namespace
} // namespace tindrel
