/*
 * Plays the user for the dimensioning tests: it taps, draws and types on a simulated phone, then
 * reads the outcome from the display tree, the ImageDimensions table and the files under
 * storage/dimensions. The helpers that tap and draw end by waiting, so that the next step finds
 * the screen at rest. A test goes from the project list that openList() reaches, through
 * openProject() into the editor, and out again by save(), after which the table and the files can
 * be compared with what was on the screen.
 */
#include "tests/dimensioning/DimensioningTest.h"

#include "dimensioning/elements/ElementJson.h"
#include "dimensioning/elements/ImDimObj.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Snapshot.h"
#include "runtime/files/PictureFiles.h"
#include "shell/Lang/Lang.h"
#include "shell/QV.h"
#include "shell/popups/HourGlass.h"

#include <filesystem>

namespace tindrel {
namespace {

constexpr auto settleTime = 700ms;

const DisplayObject* findNamed(const DisplayObject& object, std::string_view name)
{
    // Children are searched before the object itself, so of two nested objects with the same name
    // the inner one is found.
    for (const auto& child : object.children()) {
        if (const auto* const found = findNamed(*child, name))
            return found;
    }
    return object.name() == name ? &object : nullptr;
}

void findElements(const DisplayObject& object, DimensionElements& found)
{
    // The search stops at an element, and siblings are visited in order, so the result keeps the
    // order of the display tree.
    if (const auto* const element = dynamic_cast<const ImDimObj*>(&object)) {
        found.push_back(element->getElement());
        return;
    }
    for (const auto& child : object.children())
        findElements(*child, found);
}

} // namespace

void PrintTo(const DimensionElement& element, std::ostream* out)
{
    *out << elementsToJson({element});
}

std::string screenName(const testing::TestParamInfo<PixelSize>& info)
{
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

void DimensioningTest::openList(const sim::PhoneOptions& options)
{
    restart(options);
    choose("Dimensioning");
}

Bytes DimensioningTest::photo(PixelSize size)
{
    // For a photo of 960 x 720 the blue covers the columns below 480 and the rows below 360.
    Shape quarter;
    quarter.fill(Path::rectangle(Rect::of({size.width / 2, size.height / 2})), {blue});
    return encodeJpeg(snapshot(quarter, {.size = size, .background = grey}), 90).value();
}

testing::AssertionResult DimensioningTest::isColor(const Picture& picture, int x, int y, Color color)
{
    // The mask drops what lies above the three colour channels. Each channel may be off by 40,
    // since JPEG shifts colours: grey, 128, passes from 88 to 168.
    const auto found = static_cast<Color>(picture.pixel(x, y) & 0xFFFFFFU);
    for (const int shift : {0, 8, 16}) {
        if (std::abs((found >> shift & 0xFF) - (color >> shift & 0xFF)) > 40)
            return testing::AssertionFailure() << "the pixel is " << std::hex << found;
    }
    return testing::AssertionSuccess();
}

void DimensioningTest::press(std::string_view name)
{
    tapNamed(name);
    wait(settleTime);
}

void DimensioningTest::choose(std::string_view phrase)
{
    tapPhrase(phrase);
    wait(settleTime);
}

void DimensioningTest::fillIn(std::string_view caption, std::string_view text)
{
    // The field is found by its caption: the tap lands 20 px below the caption's lower edge, at
    // its middle.
    const Rect above = boxOf(getLang(caption));
    phone().tap({above.center().x, above.bottom() + 20});
    wait(settleTime);
    EXPECT_TRUE(phone().type(text));
}

void DimensioningTest::startImport(std::string_view source)
{
    // Works from the project list as well as with the choice of sources already open.
    if (!showsNamed(source))
        choose("AddNewDimensioningProject");
    press(source);
}

void DimensioningTest::answerPicker(const PickAnswer& answer)
{
    EXPECT_TRUE(phone().pick(answer));
    wait(settleTime);
}

void DimensioningTest::import(const Bytes& bytes, std::string_view source)
{
    startImport(source);
    answerPicker({PickAnswer::Outcome::Picked, bytes});
}

void DimensioningTest::openProject(const std::string& elements, PixelSize size)
{
    import(photo(size));
    phone().back();
    // The row is changed while the editor is closed, so that the pen opens it with these elements.
    // The update has no condition and reaches every project. The JSON stands between single quotes
    // and must hold none itself.
    sql("update ImageDimensions set elements='" + elements + "'");
    press("pen");
}

Point DimensioningTest::onScreen(Point inPhoto)
{
    // A little inside the pixel, so that the way there and back cannot end in its neighbour.
    return findNamed(stage(), "photo")->localToGlobal(inPhoto + Point{0.25, 0.25});
}

void DimensioningTest::draw(const std::vector<Point>& way)
{
    // A way of one point is a tap. The way must not be empty, and each point is placed by the view
    // as it is at that moment.
    phone().down(onScreen(way.front()));
    for (const Point point : way)
        phone().move(onScreen(point));
    phone().up(onScreen(way.back()));
    wait(settleTime);
}

void DimensioningTest::save()
{
    // A check that is not on show is skipped, so this works with any of these tools open or with
    // none.
    for (const char* const done : {"lineToolCheck", "angleToolCheck", "textToolCheck", "zoomToolCheck"}) {
        if (showsNamed(done))
            press(done);
    }
    press("checkTool");
}

bool DimensioningTest::isBusy()
{
    return QV::LevelL->visible();
}

DimensionElements DimensioningTest::shownElements()
{
    DimensionElements found;
    findElements(stage(), found);
    return found;
}

std::vector<Point> DimensioningTest::grabbedPoints(const DimensionElement& element)
{
    switch (element.kind()) {
    case DimensionElement::Kind::Line:
        return {element.p1(), element.p2()};
    case DimensionElement::Kind::Angle:
        return element.anglePoints();
    case DimensionElement::Kind::Callout: {
        // The corners come first, so pointer i is at index 2 + i. CrowdedEditor::standClear()
        // counts on that to leave out the pointer it is looking at.
        std::vector<Point> points{element.p1(), element.p2()};
        points.insert(points.end(), element.attachments.begin(), element.attachments.end());
        return points;
    }
    default:
        return {};
    }
}

DimensionElements DimensioningTest::storedElements()
{
    // Reads the first row, so a test that makes several projects in turn has to delete the earlier
    // ones.
    return elementsFromJson(sql("select elements from ImageDimensions").at(0)).value();
}

Picture DimensioningTest::storedPicture(std::string_view name)
{
    return readPicture(fileLocator(pathOf("storage/dimensions/").append(name)));
}

std::map<std::string, Bytes> DimensioningTest::storedFiles()
{
    std::map<std::string, Bytes> files;
    for (const auto& entry : std::filesystem::directory_iterator(pathOf("storage/dimensions"))) {
        if (const auto bytes = readFile(fileLocator(entry.path().string())))
            files[entry.path().filename()] = *bytes;
    }
    return files;
}

void DimensioningTest::refuse(const std::string& statement)
{
    // The trigger has a fixed name, so a database takes one refusal at a time. The abort undoes
    // the statement and reports an error to the app.
    sql("create trigger refusal before " + statement +
        " on ImageDimensions begin select raise(abort, 'refused'); end");
}

} // namespace tindrel
