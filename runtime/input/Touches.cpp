/*
 * Keeps the fingers that are down in fingers_ and one touch_ record from the first press until the
 * last finger lifts. The press stores the chain of objects under it, and that chain gets what
 * follows, wherever the finger goes. Movement feeds drag, swipe, pan and zoom; lifting the first
 * finger tries a click and then a tap. The claimed flag settles the rivalry: once it is set,
 * swipe, click, tap and long press are out, while a pan or zoom may still go on.
 */
#include "runtime/input/Touches.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tindrel {
namespace {

constexpr auto longPressTime = 500ms;
/// The fingers of one gesture come down within this time.
constexpr auto togetherTime = 40ms;

// The chain runs from the inside out, so the first match is the innermost. Objects that are gone
// or hidden are passed over.
template <typename Event>
DisplayObject* innermostListener(const std::vector<Weak<DisplayObject>>& chain, EventType<Event> type)
{
    const auto found = std::ranges::find_if(
        chain, [&](const auto& object) { return object && object->isShown() && object->hasListener(type); });
    return found == chain.end() ? nullptr : found->get();
}

bool holds(const std::vector<Weak<DisplayObject>>& chain, const DisplayObject& object)
{
    return std::ranges::find(chain, &object, &Weak<DisplayObject>::get) != chain.end();
}

} // namespace

void Touches::press(int finger, Point position)
{
    // A finger that comes down twice has lost its release on the way here.
    if (fingers_.contains(finger))
        cancel();
    // Releasing the earlier finger first raises its click or tap and resets touch_, so that the
    // new finger starts a touch of its own.
    if (isRollover())
        release(fingers_.begin()->first, fingers_.begin()->second);

    fingers_[finger] = position;
    if (fingers_.size() > 1) {
        claim();
        return;
    }

    touch_ = {.pressed = chainAt(position),
              .pointer = finger,
              .time = now(),
              .start = position,
              .position = position};
    // Without a listener no timer runs, and a hold of any length can still end as a click or tap.
    if (innermostListener(touch_.pressed, GestureEvent::LONG_PRESS))
        touch_.longPress = after(longPressTime, [this] { raiseGesture({GestureEvent::LONG_PRESS}); });
    raise(PointerEvent::PRESS, position);
}

void Touches::move(int finger, Point position)
{
    if (!fingers_.contains(finger) || fingers_[finger] == position)
        return;

    const Point oldMiddle = middle();
    const double oldSpread = spread();
    fingers_[finger] = position;
    // Only the change of the middle counts. With fingers at x 0 and 100, moving the second to 120
    // shifts the middle from 50 to 60, and this position by 10.
    touch_.position = middle() + (touch_.position - oldMiddle);
    if (finger == touch_.pointer)
        movePointer(position);
    recogniseMovement();

    // A single finger has a spread of 0 and so never zooms; the check also prevents a division by
    // zero. From 100 apart to 150 the factor is 1.5.
    if (oldSpread > 0 && spread() > 0)
        raiseGesture({.type = GestureEvent::ZOOM, .position = middle(), .factor = spread() / oldSpread});
}

void Touches::release(int finger, Point position)
{
    if (!fingers_.contains(finger))
        return;
    move(finger, position);
    fingers_.erase(finger);

    if (finger == touch_.pointer)
        releasePointer(position);
    if (fingers_.empty()) {
        reportPan(GestureEvent::Phase::Ended);
        touch_ = {};
    }
}

void Touches::cancel()
{
    // Claiming first lets the releases below raise RELEASE but no click or tap.
    claim();
    while (!fingers_.empty())
        release(fingers_.begin()->first, fingers_.begin()->second);
}

void Touches::zoom(Point center, double factor)
{
    if (DisplayObject* const target = innermostListener(chainAt(center), GestureEvent::ZOOM))
        target->dispatch(GestureEvent{GestureEvent::ZOOM, center, center, {}, {}, factor});
}

void Touches::claim()
{
    touch_.claimed = true;
    touch_.longPress.cancel();
}

void Touches::startDrag(DisplayObject& object, const Rect& limits)
{
    if (touch_.pointer && object.parent()) {
        // The grip is where the finger holds the object: finger at 130, object at 100, grip 30.
        // movePointer() takes it off again, so the object does not jump.
        const Point finger = object.parent()->globalToLocal(fingers_[*touch_.pointer]);
        touch_.drag = {&object, limits, finger - object.position()};
    }
}

Touches::Chain Touches::chainAt(Point position) const
{
    DisplayObject* const hit = stage_.hitTest(position);
    Chain chain;
    // Where nothing is hit the chain holds the stage alone, so it is never empty.
    for (DisplayObject* object = hit ? hit : &stage_; object; object = object->parent())
        chain.emplace_back(object);
    return chain;
}

/// How far a finger may wander and still tap: some three millimetres, whatever the screen's density.
double Touches::slop() const
{
    constexpr double shareOfWidth = 1.0 / 24;
    // On a stage 480 wide this is 20: a tap ends below that, a swipe needs 40 and a one-finger pan
    // 10.
    return stage_.size().width * shareOfWidth;
}

Point Touches::middle() const
{
    Point sum;
    for (const auto& [finger, position] : fingers_)
        sum = sum + position;
    return sum * (1.0 / static_cast<double>(fingers_.size()));
}

double Touches::spread() const
{
    return fingers_.size() < 2 ? 0 : distance(fingers_.begin()->second, fingers_.rbegin()->second);
}

/// Whether a further finger means the next key: two thumbs press one before they have left the last.
bool Touches::isRollover() const
{
    // The earlier finger must be down for 40 ms, unclaimed and unmoved, on something that hears
    // taps but not zooms. Otherwise the new finger joins its touch.
    return fingers_.size() == 1 && !touch_.claimed && !touch_.wandered &&
           now() - touch_.time >= togetherTime && innermostListener(touch_.pressed, GestureEvent::TAP) &&
           !innermostListener(touch_.pressed, GestureEvent::ZOOM);
}

/// Whether something, such as a dialog, has come to lie over the object since it was pressed. An object
/// that has merely slid away from under the finger still gets its tap.
bool Touches::isCovered(DisplayObject& object, Point position) const
{
    const Container* const parent = object.parent();
    return parent && object.hitTest(parent->globalToLocal(position)) && !holds(chainAt(position), object);
}

void Touches::movePointer(Point position)
{
    if (distance(position, touch_.start) >= slop()) {
        // This stays set for the rest of the touch, so coming back to the start makes no tap,
        // though a click remains possible.
        touch_.wandered = true;
        touch_.longPress.cancel();
    }
    if (const auto& [object, limits, grip] = touch_.drag; object)
        object->setPosition(limits.nearestTo(object->parent()->globalToLocal(position) - grip));
    raise(PointerEvent::MOVE, position);
}

void Touches::releasePointer(Point position)
{
    touch_.pointer.reset();
    touch_.drag = {};
    touch_.longPress.cancel();
    raise(PointerEvent::RELEASE, position);

    // The claim is checked afresh at each step, since a RELEASE listener may have claimed the
    // touch, and a click claims it too. One touch thus gives a click or a tap, not both.
    if (!touch_.claimed)
        recogniseClick(position);
    if (!touch_.claimed && !touch_.wandered)
        recogniseTap(position);
}

void Touches::raise(PointerEvent::Type type, Point position)
{
    for (const auto& object : touch_.pressed) {
        if (object)
            object->dispatch(PointerEvent{type, position, touch_.pressed.front().get()});
    }
}

/// Claims the touch for the gesture if anything listens for it, and tells whether something did.
bool Touches::raiseGesture(const GestureEvent& event)
{
    DisplayObject* const target = innermostListener(touch_.pressed, event.type);
    if (!target)
        return false;

    claim();
    GestureEvent placed = event;
    placed.start = touch_.start;
    if (event.type != GestureEvent::ZOOM)
        placed.position = touch_.position;
    target->dispatch(placed);
    return true;
}

void Touches::recogniseMovement()
{
    if (touch_.pan) {
        reportPan(GestureEvent::Phase::Changed);
        return;
    }

    const Point way = touch_.position - touch_.start;
    const bool sideways = std::abs(way.x) > std::abs(way.y);
    // A way of (45, 10) on a stage 480 wide is a swipe. Its claim keeps it from being raised
    // again.
    if (!touch_.claimed && sideways && std::abs(way.x) >= 2 * slop() && raiseGesture({GestureEvent::SWIPE}))
        return;
    if (fingers_.size() == 1 && way.length() < slop() / 2)
        return;

    for (const auto type : {GestureEvent::PAN, GestureEvent::VERTICAL_PAN}) {
        DisplayObject* const target = innermostListener(touch_.pressed, type);
        if (target && (type == GestureEvent::PAN || !sideways)) {
            claim();
            touch_.pan = {target, type, touch_.start};
            // Began is reported at the start with no step, and Changed then brings the way gone so
            // far: from y 100 to 112, steps of 0 and 12.
            reportPan(GestureEvent::Phase::Began);
            reportPan(GestureEvent::Phase::Changed);
            return;
        }
    }
}

void Touches::reportPan(GestureEvent::Phase phase)
{
    // A pan whose target is gone stays set, so no other object takes it over midway.
    if (!touch_.pan || !touch_.pan->target)
        return;
    auto& [target, type, reported] = *touch_.pan;
    const Point position = phase == GestureEvent::Phase::Began ? touch_.start : touch_.position;
    const Point step = position - std::exchange(reported, position);
    target->dispatch(GestureEvent{type, touch_.start, position, phase, step});
}

void Touches::recogniseTap(Point position)
{
    DisplayObject* const listener = innermostListener(touch_.pressed, GestureEvent::DOUBLE_TAP);
    const bool second = lastTap_ && lastTap_->listener.get() == listener &&
                        now() - lastTap_->time <= doubleTapTime &&
                        distance(position, lastTap_->position) < 2 * slop();
    lastTap_.reset();
    // If nobody listens for double taps both listeners are null and may match, but raiseGesture()
    // then returns false and the tap counts as a single one.
    if (second && raiseGesture({GestureEvent::DOUBLE_TAP}))
        return;

    lastTap_ = {position, now(), listener};
    DisplayObject* const target = innermostListener(touch_.pressed, GestureEvent::TAP);
    if (target && !isCovered(*target, position))
        target->dispatch(GestureEvent{GestureEvent::TAP, touch_.start, position});
}

void Touches::recogniseClick(Point position)
{
    DisplayObject* const target = innermostListener(touch_.pressed, PointerEvent::CLICK);
    // After wandering, the finger must end on the target itself; otherwise it is enough that
    // nothing covers the target.
    if (!target || (touch_.wandered ? !holds(chainAt(position), *target) : isCovered(*target, position)))
        return;
    claim();
    target->dispatch(PointerEvent{PointerEvent::CLICK, position, touch_.pressed.front().get()});
}

} // namespace tindrel
