/*
 * Checks how touches become pointer events and gestures, and which object hears them. Tests lay
 * areas on the stage, play fingers through the phone or straight into `touches()`, and compare the
 * names of the events heard with those expected, in order. Time is moved on by explicit waits, so
 * limits can be tested to the millisecond. The last test needs no stage and checks the numbers of
 * a throw by themselves.
 */
#include "runtime/animation/Inertia.h"
#include "runtime/display/Shape.h"
#include "runtime/input/Touches.h"
#include "tests/support/PhoneTest.h"

namespace tindrel {
namespace {

using testing::ElementsAre;

class Touch : public PhoneTest {
protected:
    static Shape& addArea(Container& parent, const Rect& box)
    {
        return parent.add<Shape>().fill(Path::rectangle(box), {0, 0});
    }

    // Notes the name of each event as it arrives, with `who` before it to tell listeners apart.
    // The log keeps the order across all objects.
    template <typename Event>
    void hear(DisplayObject& object, EventType<Event> type, const std::string& who = "")
    {
        object.listen(object, type,
                      [this, entry = who + std::string{type.name}] { heard_.push_back(entry); });
    }

    // Empties the log as it is read, so each check sees only what came since the one before.
    Lines heard() { return std::exchange(heard_, {}); }

private:
    Lines heard_;
};

TEST_F(Touch, HitTestingFollowsTransformsMasksAndVisibility)
{
    auto& below = addArea(stage(), {0, 0, 480, 854});
    auto& turned = stage().add<Container>();
    // Scaling comes first, then the turn, then the shift: the disc's centre (50, 0) becomes (100,
    // 0), (0, 100) and at last (200, 200). Its radius on the stage is 40.
    turned.setMatrix(Matrix{}.scaled(2).rotated(90).translated({200, 100}));
    auto& disc = turned.add<Shape>().fill(Path::circle({50, 0}, 20), {0, 0});

    EXPECT_EQ(stage().hitTest({200, 200}), &disc);
    // The point is 35 off the centre both ways, which is inside the box but about 49.5 from the
    // centre.
    EXPECT_EQ(stage().hitTest({235, 235}), &below) << "in the disc's box, but not on the disc";
    EXPECT_EQ(disc.globalToLocal({200, 220}), (Point{60, 0}));

    // The mask is in the container's own coordinates, where x runs down the stage. Its edge at 50
    // lies at y = 200 there, so 190 still hits the disc and 210 falls through.
    turned.setMask(Path::rectangle({0, -50, 50, 100}));
    EXPECT_EQ(stage().hitTest({200, 190}), &disc);
    EXPECT_EQ(stage().hitTest({200, 210}), &below);

    disc.setVisible(false);
    EXPECT_EQ(stage().hitTest({200, 190}), &below);
}

TEST_F(Touch, ATapReachesTheInnermostListenerAloneAndADragIsNoTap)
{
    auto& row = stage().add<Container>();
    addArea(row, {0, 0, 480, 200});
    hear(row, GestureEvent::TAP, "row ");
    hear(addArea(row, {0, 0, 50, 50}), GestureEvent::TAP, "icon ");

    phone().tap({25, 25});
    // A movement of some 14 pixels still counts as a tap, and the row hears it because the icon is
    // not under the finger.
    phone().drag({200, 100}, {210, 110}, 100ms);
    EXPECT_THAT(heard(), ElementsAre("icon TAP", "row TAP"));

    phone().down({200, 100});
    // Having gone 30 pixels away rules out a tap, even though the finger is lifted where it came
    // down.
    phone().move({200, 130});
    phone().up({200, 100});
    phone().pinch({200, 100}, 1.1);
    phone().down({200, 100});
    touches().cancel();
    EXPECT_THAT(heard(), ElementsAre());
}

TEST_F(Touch, TwoThumbsMayOverlap)
{
    hear(addArea(stage(), {0, 0, 100, 100}), GestureEvent::TAP, "left ");
    hear(addArea(stage(), {100, 0, 100, 100}), GestureEvent::TAP, "right ");
    // The first argument tells the fingers apart. The second comes down before the first is
    // lifted, and each must still make its own tap.
    touches().press(1, {50, 50});
    wait(80ms);
    touches().press(2, {150, 50});
    touches().release(1, {50, 50});
    touches().release(2, {150, 50});
    EXPECT_THAT(heard(), ElementsAre("left TAP", "right TAP"));
}

TEST_F(Touch, WhatHasBeenCoveredSinceThePressGetsNoTap)
{
    hear(addArea(stage(), {0, 0, 100, 100}), GestureEvent::TAP);
    phone().down({50, 50});
    // The new area has no listener, but it is now what lies under the finger when that is lifted.
    addArea(stage(), {0, 0, 480, 854});
    phone().up({50, 50});
    EXPECT_THAT(heard(), ElementsAre());
}

TEST_F(Touch, ThePointerStaysWithWhatWasPressedAndAClickMustEndOnIt)
{
    auto& button = addArea(stage(), {0, 0, 200, 100});
    for (const auto type :
         {PointerEvent::PRESS, PointerEvent::MOVE, PointerEvent::RELEASE, PointerEvent::CLICK})
        hear(button, type);

    phone().drag({10, 50}, {150, 50}, 0ms);
    EXPECT_THAT(heard(), ElementsAre("PRESS", "MOVE", "RELEASE", "CLICK"));
    // The drag ends outside the button, which still hears the move and the release but no click.
    phone().drag({10, 50}, {300, 50}, 0ms);
    EXPECT_THAT(heard(), ElementsAre("PRESS", "MOVE", "RELEASE"));
}

TEST_F(Touch, LongPressDoubleTapAndSwipeTakeThePlaceOfTheTap)
{
    auto& pad = stage().add<Container>();
    auto& key = addArea(pad, {0, 0, 480, 400});
    hear(pad, GestureEvent::SWIPE);
    hear(pad, GestureEvent::DOUBLE_TAP);
    hear(key, GestureEvent::TAP);
    hear(key, GestureEvent::LONG_PRESS);

    phone().down({100, 100});
    wait(499ms);
    EXPECT_THAT(heard(), ElementsAre());
    // Completes 500 ms, when the long press is due without the finger being lifted. Lifting it
    // afterwards adds no tap.
    wait(1ms);
    phone().up({100, 100});
    EXPECT_THAT(heard(), ElementsAre("LONG_PRESS"));

    phone().tap({100, 100});
    // The pause keeps this tap from pairing with the next one. Of the following two, the first is
    // a tap at once and the second a double tap instead of another tap.
    wait(1s);
    phone().tap({100, 100});
    phone().tap({105, 100});
    EXPECT_THAT(heard(), ElementsAre("TAP", "TAP", "DOUBLE_TAP"));

    // The first drag goes mostly sideways, the second mostly down. Only one of them is a swipe.
    phone().drag({400, 100}, {100, 120}, 800ms);
    phone().drag({100, 100}, {160, 300}, 200ms);
    EXPECT_THAT(heard(), ElementsAre("SWIPE"));
}

TEST_F(Touch, BothTapsOfADoubleTapAreOnTheSameObject)
{
    hear(addArea(stage(), {0, 0, 480, 854}), GestureEvent::DOUBLE_TAP);
    auto& button = addArea(stage(), {0, 0, 100, 100});
    // The first tap takes the button away, so the second lands on the area below, which has then
    // been tapped only once.
    button.onTap(button, [&button] { button.removeFromParent(); });
    phone().tap({50, 50});
    phone().tap({50, 50});
    EXPECT_THAT(heard(), ElementsAre());
}

TEST_F(Touch, PanAndZoomReportTheWholeMovement)
{
    auto& view = addArea(stage(), {0, 0, 480, 854});
    Point moved;
    double factor = 1;
    std::vector<Point> ends;
    // Steps are added up and factors multiplied, so the sums show whether any movement was lost or
    // counted twice.
    view.listen(view, GestureEvent::ZOOM, [&](const GestureEvent& zoom) { factor *= zoom.factor; });
    const Connection pan =
        view.listen(view, GestureEvent::PAN, [&](const GestureEvent& event) { moved = moved + event.step; });
    view.listen(view, GestureEvent::VERTICAL_PAN, [&](const GestureEvent& event) {
        // Leaves out the phases in between and keeps the positions where a vertical pan begins and
        // ends.
        if (event.phase != GestureEvent::Phase::Changed)
            ends.push_back(event.position);
    });

    phone().drag({100, 100}, {160, 130}, 200ms);
    phone().pinch({240, 400}, 3);
    touches().zoom({10, 10}, 0.5);
    // The drag alone makes up (60, 30), so the pinch must not count as a pan. The factors give 3 *
    // 0.5 = 1.5.
    EXPECT_LT(distance(moved, {60, 30}), 1e-9);
    EXPECT_NEAR(factor, 1.5, 1e-9);

    pan.cancel();
    // A sideways drag adds nothing to `ends`. The downward one gives its two ends, beginning at
    // the point of the press and not where the movement was recognised.
    phone().drag({100, 100}, {300, 110}, 200ms);
    phone().drag({100, 100}, {100, 200}, 200ms);
    EXPECT_THAT(ends, ElementsAre(Point{100, 100}, Point{100, 200}));
}

TEST_F(Touch, ADraggedObjectKeepsItsGripAndItsLimits)
{
    auto& frame = stage().add<Container>();
    frame.setScale(2);
    auto& knob = addArea(frame, {0, 0, 20, 20});
    // The limits are in the coordinates of the knob's parent. A width of 0 holds x still and lets
    // y run from 0 to 100.
    knob.listen(knob, PointerEvent::PRESS, [&] { touches().startDrag(knob, {0, 0, 0, 100}); });

    phone().down({10, 30});
    phone().move({90, 130});
    // The finger moved 100 down on the stage, which is 50 in a frame scaled by 2. Lifting it at
    // 800 would give 385, which is held at 100.
    EXPECT_EQ(knob.position(), (Point{0, 50}));
    phone().up({90, 800});
    // A later drag elsewhere must not move the knob, since its drag ended with the release.
    phone().drag({300, 300}, {300, 10}, 50ms);
    EXPECT_EQ(knob.position(), (Point{0, 100}));
}

TEST(Inertia, AThrowSetsOutAtItsSpeedAndEndsWithinItsBounds)
{
    const auto glide = [](double from, double velocity) {
        return glideOf({.from = from,
                        .velocity = velocity,
                        .resistance = 300,
                        .min = -1000,
                        .max = 0,
                        .shortest = 300ms});
    };
    for (const double velocity : {-900, -4000}) {
        const auto [to, duration] = glide(-100, velocity);
        EXPECT_GE(to, -1000);
        // Works the starting speed back out of the distance and the duration: a distance of -100
        // over a count of 1000 would stand for about -693. It must be the speed given, also where
        // the bounds shorten the way.
        EXPECT_NEAR((to + 100) * 6931.5 / static_cast<double>(duration.count()), velocity, 5);
    }
    EXPECT_EQ(glide(-100, 0).to, -100);
    // The start lies beyond `max` and the throw leads further out, yet the glide goes back to the
    // bound and takes the shortest time allowed.
    EXPECT_EQ(glide(80, 500).to, 0);
    EXPECT_EQ(glide(80, 500).duration, 300ms);
}

} // namespace
} // namespace tindrel
