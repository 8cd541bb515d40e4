#pragma once

#include "runtime/core/Events.h"
#include "runtime/core/Geometry.h"

namespace tindrel {

class DisplayObject;

/// What the first finger does. PRESS, MOVE and RELEASE go to the object that was pressed and then to each
/// container around it, wherever the finger has gone meanwhile. Every PRESS is followed by one RELEASE.
struct PointerEvent {
    using Type = EventType<PointerEvent>;
    static constexpr Type PRESS{"PRESS"};
    static constexpr Type MOVE{"MOVE"};
    static constexpr Type RELEASE{"RELEASE"};
    /// A tap, or a longer way that ends on the object where it began. Only the innermost listener hears it.
    static constexpr Type CLICK{"CLICK"};

    Type type;
    /// On the stage.
    Point position;
    /// The innermost object that was pressed; null once that has been removed.
    DisplayObject* target = nullptr;
};

/// A recognised gesture. Listening is what sets a recogniser up: of the objects that were pressed, the
/// innermost one with a listener gets the gesture, and it alone. A touch that has become a long press, a
/// swipe, a pan or a zoom is no tap and no click.
struct GestureEvent {
    using Type = EventType<GestureEvent>;
    static constexpr Type TAP{"TAP"};
    static constexpr Type DOUBLE_TAP{"DOUBLE_TAP"};
    /// Raised once the finger has rested for 500 ms.
    static constexpr Type LONG_PRESS{"LONG_PRESS"};
    /// Raised once, as soon as the finger has clearly gone left or right.
    static constexpr Type SWIPE{"SWIPE"};
    /// Follows the middle of all fingers. It goes on during a zoom: a view that does both applies `step`.
    static constexpr Type PAN{"PAN"};
    /// A pan that begins only with a movement up or down.
    static constexpr Type VERTICAL_PAN{"VERTICAL_PAN"};
    static constexpr Type ZOOM{"ZOOM"};

    enum class Phase { Began, Changed, Ended };

    Type type;
    /// Where the touch began and where it is now, on the stage. A zoom is at the middle of its fingers.
    Point start;
    Point position;
    /// Of a pan: its phase, and the movement since its previous event.
    Phase phase = Phase::Ended;
    Point step;
    /// Of a zoom: the factor since its previous event.
    double factor = 1;

    [[nodiscard]] Point offset() const { return position - start; }
};

} // namespace tindrel
