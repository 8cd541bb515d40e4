#pragma once

#include "dimensioning/elements/DimensionElement.h"
#include "tests/support/AppTest.h"

#include <cmath>
#include <map>

namespace tindrel {

void PrintTo(const DimensionElement& element, std::ostream* out);

/// The screens that the tests of both sizes run on: the design screen and a tall one.
inline constexpr PixelSize bothScreens[]{{480, 854}, {1080, 2400}};
/// Names a test of one screen by its size, as "480x854".
std::string screenName(const testing::TestParamInfo<PixelSize>& info);

/// A test that begins on the empty project list.
class DimensioningTest : public AppTest {
protected:
    static constexpr Color grey = 0x808080;
    static constexpr Color blue = 0x0000FF;
    /// That of new elements.
    static constexpr Color red = 0xED1C24;
    /// It shows at half its size, with black above and below it.
    static constexpr PixelSize usualSize{960, 720};

    void SetUp() override { openList(); }
    /// Starts the app anew.
    void openList(const sim::PhoneOptions& options = {});

    /// A grey JPEG whose top left quarter is blue.
    static Bytes photo(PixelSize size = usualSize);
    /// Whether a pixel of a JPEG has about that colour.
    static testing::AssertionResult isColor(const Picture& picture, int x, int y, Color color);

    /// Taps the object of that name, and waits until all is at rest.
    void press(std::string_view name);
    /// Taps the text of that phrase, and waits likewise.
    void choose(std::string_view phrase);
    /// Replaces the text of the field with that caption.
    void fillIn(std::string_view caption, std::string_view text);

    void startImport(std::string_view source = "library");
    void answerPicker(const PickAnswer& answer);
    void import(const Bytes& bytes, std::string_view source = "library");
    /// Makes project 1 with these elements, as JSON, and opens it.
    void openProject(const std::string& elements = "[]", PixelSize size = usualSize);

    /// Where a pixel of the photo is on the screen.
    Point onScreen(Point inPhoto);
    /// One touch along these points of the photo.
    void draw(const std::vector<Point>& way);
    void save();

    bool inEditor() { return showsNamed("3dots"); }
    bool isBusy();

    /// Every element as the editor draws it, in drawing order.
    DimensionElements shownElements();
    /// The points of an element that a touch takes hold of.
    static std::vector<Point> grabbedPoints(const DimensionElement& element);
    /// Where a dragged point ends: on whole pixels.
    static Point wholePixel(Point point) { return {std::round(point.x), std::round(point.y)}; }

    DimensionElements storedElements();
    Picture storedPicture(std::string_view name);
    /// Every file of every project, by name.
    std::map<std::string, Bytes> storedFiles();
    /// Makes the database refuse every "insert", "update" or "delete" of a project.
    void refuse(const std::string& statement);
};

} // namespace tindrel
