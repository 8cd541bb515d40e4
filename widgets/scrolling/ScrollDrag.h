#pragma once

#include "runtime/animation/Inertia.h"

namespace tindrel {

/// A finger dragging a panel's content up and down. Positions are the content's y: 0 at the top, and
/// `-overlap` at the bottom.
class ScrollDrag {
public:
    /// The finger may wander less than this before the content follows it.
    static constexpr double holdArea = 20;

    ScrollDrag(Point press, double position, double overlap, Milliseconds time);

    [[nodiscard]] Point press() const { return press_; }

    /// Where the content goes; nothing while the finger has not left the hold area. Past either end the
    /// content follows at half the pace.
    std::optional<double> follow(double fingerY, Milliseconds time);

    /// How the content goes on when the finger lets go of it.
    [[nodiscard]] Glide release(Milliseconds time) const;

private:
    struct Sample {
        double position;
        Milliseconds time;
    };

    Point press_;
    double offset_;
    double overlap_;
    double position_;
    bool following_ = false;
    /// Speed is taken against the older of the two, so it is that of the drag's last moments rather than
    /// of its last event.
    Sample newer_;
    Sample older_;
};

} // namespace tindrel
