#pragma once

#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"

#include <map>

namespace tindrel {

/// Turns the fingers on the screen into pointer events and gestures.
class Touches : public Owner {
public:
    /// The longest time from one tap to the next of a double tap.
    static constexpr Milliseconds doubleTapTime = 450ms;

    explicit Touches(Stage& stage) : stage_(stage) {}

    // For the host. Fingers are told apart by any number; positions are on the stage.

    void press(int finger, Point position);
    void move(int finger, Point position);
    void release(int finger, Point position);
    /// The system has taken the fingers away: they are lifted where they are, and nothing is tapped.
    void cancel();
    /// A zoom without fingers, such as a turn of the mouse wheel.
    void zoom(Point center, double factor);

    // For the app, while a finger is down.

    /// The touch has found a use, such as scrolling: it will be no tap, click or long press.
    void claim();
    [[nodiscard]] bool isClaimed() const { return touch_.claimed; }

    /// The object follows the finger until that is lifted. Its position stays within the limits, which
    /// are in its parent's coordinates. It has moved by the time that MOVE and RELEASE are raised.
    void startDrag(DisplayObject& object, const Rect& limits);

private:
    /// An object and the containers around it, innermost first.
    using Chain = std::vector<Weak<DisplayObject>>;

    struct Drag {
        Weak<DisplayObject> object;
        Rect limits;
        Point grip;
    };

    struct Pan {
        Weak<DisplayObject> target;
        GestureEvent::Type type;
        Point reported;
    };

    /// All from the first finger's coming down to the last one's lifting.
    struct Touch {
        Chain pressed;
        std::optional<int> pointer;
        Milliseconds time{};
        Point start;
        /// The start plus all movement of the fingers' middle, which so does not jump as they come and go.
        Point position;
        bool wandered = false;
        bool claimed = false;
        Connection longPress;
        Drag drag;
        std::optional<Pan> pan;
    };

    struct Tap {
        Point position;
        Milliseconds time;
        /// Who would get a double tap that begins with this one.
        Weak<DisplayObject> listener;
    };

    [[nodiscard]] Chain chainAt(Point position) const;
    [[nodiscard]] double slop() const;
    [[nodiscard]] Point middle() const;
    [[nodiscard]] double spread() const;
    [[nodiscard]] bool isRollover() const;
    [[nodiscard]] bool isCovered(DisplayObject& object, Point position) const;

    void movePointer(Point position);
    void releasePointer(Point position);
    void raise(PointerEvent::Type type, Point position);
    bool raiseGesture(const GestureEvent& event);
    void recogniseMovement();
    void reportPan(GestureEvent::Phase phase);
    void recogniseTap(Point position);
    void recogniseClick(Point position);

    Stage& stage_;
    std::map<int, Point> fingers_;
    Touch touch_;
    std::optional<Tap> lastTap_;
};

inline Touches& touches()
{
    return Runtime::current().touches();
}

} // namespace tindrel
