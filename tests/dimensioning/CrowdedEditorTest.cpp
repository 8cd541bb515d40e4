#include "shell/G.h"
#include "tests/dimensioning/DimensioningTest.h"

#include <ostream>

// New pointers of callouts where the photo leaves them little room, or shows only a part of itself.
namespace tindrel {
namespace {

/// A box to draw and how many pointers it gets. Its corners, the first drawn first, are fractions of the
/// part of the photo that is on the screen.
struct Callout {
    Point from;
    Point to;
    int pointers = 5;
};

struct Crowd {
    std::string name;
    PixelSize screen;
    PixelSize photo;
    std::vector<Callout> callouts;
    /// Before the callouts are drawn, the view is zoomed this many times about a point of the photo on the
    /// screen, given as a fraction of it, and then panned by a fraction of the screen's width.
    double zoom = 1;
    Point about{0.5, 0.5};
    Point pan{};
    /// Whether the boxes leave no room off them, so that new pointers may end in another callout's box, where
    /// a touch still takes them. In their own box it would take the whole callout.
    bool boxesFillThePhoto = false;
};

void PrintTo(const Crowd& crowd, std::ostream* out)
{
    *out << crowd.name;
}

constexpr PixelSize usualPhoto{960, 720};
constexpr PixelSize panorama{6000, 1000};

/// Two callouts of five pointers in the middle of what is shown of a zoomed photo.
const std::vector<Callout> twoCallouts{{{0.15, 0.3}, {0.4, 0.42}}, {{0.55, 0.6}, {0.85, 0.7}}};
/// With the black above or below the photo in view, less of a photo zoomed four times is shown, and that
/// holds fewer pointers.
const std::vector<Callout> smallerCallouts{{{0.15, 0.3}, {0.4, 0.42}, 4}, {{0.55, 0.6}, {0.85, 0.7}, 4}};

std::vector<Crowd> atBothSizes(const std::vector<Crowd>& crowds)
{
    std::vector<Crowd> rows;
    for (const PixelSize screen : {PixelSize{480, 854}, PixelSize{1080, 2400}}) {
        for (Crowd crowd : crowds) {
            crowd.screen = screen;
            crowd.name += "At" + std::to_string(screen.width) + "x" + std::to_string(screen.height);
            rows.push_back(std::move(crowd));
        }
    }
    return rows;
}

class CrowdedEditor : public DimensioningTest, public testing::WithParamInterface<Crowd> {
protected:
    /// How many of the screen's pixels one of the photo's takes now.
    double scale() { return boxOfNamed("photo").width / GetParam().photo.width; }

    /// Where a point of the photo is on the screen. The view is not turned.
    Point toScreen(Point inPhoto) { return boxOfNamed("photo").topLeft() + inPhoto * scale(); }
    Point toPhoto(Point onScreen) { return (onScreen - boxOfNamed("photo").topLeft()) * (1 / scale()); }

    /// What a finger can reach of the photo on the screen: what lies between the title band and the bars.
    Rect shownPart()
    {
        const Rect betweenTheBars{0, G::headerTopHeight, G::M.PROJW, G::M.PROJH - G::headerTotalHeight};
        return boxOfNamed("photo").intersected(betweenTheBars);
    }

    /// Zooms and pans the view as the row says.
    void zoomAndPan()
    {
        const Crowd& crowd = GetParam();
        if (crowd.zoom == 1)
            return;
        // Both fingers must come down on the photo, and they lie a twelfth of the screen's width to each side
        // of the middle. One on the photo's last column or row would touch what lies beyond it.
        const Rect before = shownPart();
        const Rect onThePhoto{before.x, before.y, before.width - 1, before.height - 1};
        press("zoomTool");
        phone().pinch(onThePhoto.topLeft() +
                          Point{onThePhoto.width * crowd.about.x, onThePhoto.height * crowd.about.y},
                      crowd.zoom);
        if (crowd.pan != Point{}) {
            const Point middle = shownPart().center();
            phone().drag(middle, middle + crowd.pan * G::M.PROJW, 300ms);
        }
        wait(500ms);
        press("zoomToolCheck");
    }

    /// Whether the pointers of a callout end on what is shown of the photo between the bars, out of every
    /// box (out of their own, where the boxes fill the photo), and out of the grab area and the ring of every
    /// other point.
    testing::AssertionResult standClear(const DimensionElements& elements, std::size_t callout, double fitted)
    {
        const Rect shown = shownPart();
        const double leastRoom = std::max<double>(G::SIZE(30), 2 * G::SIZE(16) + G::SIZE(1)) / fitted;
        constexpr double slack = 1e-6;
        const auto& ends = elements.at(callout).attachments;
        for (std::size_t i = 0; i < ends.size(); ++i) {
            const Point there = toScreen(ends[i]);
            if (shown.nearestTo(there) != there)
                return testing::AssertionFailure() << "pointer " << i << " ends off what is shown, at "
                                                   << testing::PrintToString(there) << " on the screen";
            for (std::size_t k = 0; k < elements.size(); ++k) {
                const DimensionElement& other = elements[k];
                const Rect drawn = other.calloutBox().inflated(G::SIZE(other.lineWidth) / 2.0);
                const bool mayEndIn = k != callout && GetParam().boxesFillThePhoto;
                if (other.kind() == DimensionElement::Kind::Callout && !mayEndIn &&
                    drawn.nearestTo(ends[i]) == ends[i])
                    return testing::AssertionFailure()
                           << "pointer " << i << " ends in the box of element " << k;
                std::vector<Point> points = grabbedPoints(other);
                if (k == callout)
                    points.erase(points.begin() + 2 + static_cast<std::ptrdiff_t>(i));
                for (const Point point : points) {
                    if (const double apart = distance(ends[i], point); apart < leastRoom - slack)
                        return testing::AssertionFailure()
                               << "pointer " << i << " ends " << apart * fitted
                               << " px (at the fitted scale) from " << testing::PrintToString(point)
                               << " of element " << k;
                }
            }
        }
        return testing::AssertionSuccess();
    }
};

TEST_P(CrowdedEditor, NewPointersTakePlacesOfTheirOwnThatAFingerCanTakeByTheirEnds)
{
    const Crowd& crowd = GetParam();
    openList({.screen = crowd.screen});
    openProject("[]", crowd.photo);
    const double fitted = scale();
    zoomAndPan();
    ASSERT_NEAR(scale(), fitted * crowd.zoom, 1e-9);

    for (const Callout& callout : crowd.callouts) {
        const Rect shown = shownPart();
        const auto corner = [&](Point fraction) {
            return toPhoto(shown.topLeft() + Point{shown.width * fraction.x, shown.height * fraction.y});
        };
        press("textTool");
        draw({corner(callout.from), corner(callout.to)});
        tap(std::to_string(callout.pointers));
        choose("Save");
        const DimensionElements elements = shownElements();
        ASSERT_EQ(elements.size(), static_cast<std::size_t>(&callout - crowd.callouts.data() + 1));
        EXPECT_EQ(elements.back().attachments.size(), static_cast<std::size_t>(callout.pointers));
        EXPECT_TRUE(standClear(elements, elements.size() - 1, fitted)) << "callout " << elements.size() - 1;
        press("textToolCheck");
    }

    // Each pointer follows a finger on its end, and nothing else moves with it.
    const DimensionElements drawn = shownElements();
    const double step = G::SIZE(10) / scale();
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        const Point middle = drawn[index].calloutBox().center();
        draw({middle});
        for (std::size_t i = 0; i < drawn[index].attachments.size(); ++i) {
            DimensionElement expected = shownElements().at(index);
            const Point end = expected.attachments[i];
            // One that ends off the screen has failed above, and no finger can reach it.
            if (shownPart().nearestTo(toScreen(end)) != toScreen(end))
                continue;
            const Point to = wholePixel(end + (middle - end) * (step / distance(middle, end)));
            draw({end, to});
            expected.attachments[i] = to;
            EXPECT_EQ(shownElements().at(index), expected) << "callout " << index << ", pointer " << i;
        }
        press("textToolCheck");
    }
}

INSTANTIATE_TEST_SUITE_P(
    , CrowdedEditor,
    testing::ValuesIn(atBothSizes({
        {.name = "ABoxOverMostOfThePhoto", .photo = usualPhoto, .callouts = {{{0.06, 0.06}, {0.94, 0.94}}}},
        {.name = "ABoxOverNearlyAllThePhoto",
         .photo = usualPhoto,
         .callouts = {{{0.03, 0.03}, {0.97, 0.97}}}},
        {.name = "ABoxDrawnUpwardsOverMostOfThePhoto",
         .photo = usualPhoto,
         .callouts = {{{0.94, 0.94}, {0.06, 0.06}}}},
        {.name = "ABoxOverMostOfATallPhoto", .photo = {720, 960}, .callouts = {{{0.05, 0.05}, {0.95, 0.95}}}},
        {.name = "ThreeCalloutsOnAPanorama",
         .photo = panorama,
         .callouts =
             {{{0.05, 0.2}, {0.25, 0.8}}, {{0.4, 0.15}, {0.6, 0.85}}, {{0.75, 0.25}, {0.95, 0.75}, 4}}},
        {.name = "ThreeTallCalloutsOnAPanorama",
         .photo = panorama,
         .callouts = {{{0.05, 0.1}, {0.2, 0.9}}, {{0.4, 0.1}, {0.55, 0.9}}, {{0.75, 0.1}, {0.9, 0.9}, 4}}},
        {.name = "TwiceZoomedInTheMiddle", .photo = usualPhoto, .callouts = twoCallouts, .zoom = 2},
        {.name = "TwiceZoomedAtTheTopLeft",
         .photo = usualPhoto,
         .callouts = twoCallouts,
         .zoom = 2,
         .about = {0.1, 0}},
        {.name = "TwiceZoomedAndPanned",
         .photo = usualPhoto,
         .callouts = twoCallouts,
         .zoom = 2,
         .pan = {-0.2, 0.1}},
        {.name = "FourTimesZoomedInTheMiddle", .photo = usualPhoto, .callouts = twoCallouts, .zoom = 4},
        {.name = "FourTimesZoomedAtTheTopLeft",
         .photo = usualPhoto,
         .callouts = smallerCallouts,
         .zoom = 4,
         .about = {0.1, 0}},
        {.name = "FourTimesZoomedAtTheBottomRight",
         .photo = usualPhoto,
         .callouts = smallerCallouts,
         .zoom = 4,
         .about = {0.9, 1}},
        {.name = "FourTimesZoomedAndPanned",
         .photo = usualPhoto,
         .callouts = twoCallouts,
         .zoom = 4,
         .pan = {0.3, -0.2}},
        // The right half is boxed first, and the callout over the left half finds no room off the boxes.
        {.name = "ACalloutBesideABoxedHalf",
         .photo = usualPhoto,
         .callouts = {{{0.5, 0}, {0.999, 0.999}}, {{0, 0}, {0.499, 0.999}}},
         .boxesFillThePhoto = true},
    })),
    [](const testing::TestParamInfo<Crowd>& info) { return info.param.name; });

} // namespace
} // namespace tindrel
