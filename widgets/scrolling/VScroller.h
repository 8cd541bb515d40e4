#pragma once

#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "widgets/scrolling/ScrollDrag.h"

namespace tindrel {

struct ScrollzEvents {
    using Type = EventType<ScrollzEvents>;
    static constexpr Type SWIPE_HAPPENS{"SWIPE_HAPPENS"};
    static constexpr Type RESIZE_HAPPENS{"RESIZE_HAPPENS"};

    Type type;
    /// 1 when a drag ended far to the left, -1 far to the right.
    int Swipe_way = 0;
    double ResizeAmount = 0;
};

/// The scroll panel of every list. Add the rows to `CONTENTS`, one below the other, and call `doScroll`.
class VScroller : public Container {
public:
    VScroller(double width, double height);

    /// Starts clipping and scrolling. Only the first call counts.
    void doScroll();
    /// After rows have come or gone: keeps the view at the same percentage of the content.
    void reScroll();
    /// Removes the rows and shows the top.
    void clearContents();
    /// A panel at the screen's top edge keeps its bottom edge instead, and raises RESIZE_HAPPENS.
    void resizeHeight(double height);
    /// Glides as a flick would, by as little as brings that part of the content into the window, or as much
    /// of it as fits from its top.
    void scrollIntoView(double top, double bottom);
    /// Whether the content is still on its way to where it comes to rest.
    [[nodiscard]] bool isGliding() const { return CONTENTS.y() != restingPlace_; }

    /// The moving content. Its first child is a white background.
    Container& CONTENTS = add<Container>();

private:
    /// All of the window takes a finger, also between rows that lie beyond the background's end.
    [[nodiscard]] bool contains(Point /*point*/) const override { return static_cast<bool>(mask()); }

    [[nodiscard]] double overlap() const;
    void press(Point position);
    void follow(Point position);
    void release(Point position);
    void glideTo(double position, Milliseconds duration, Action onStep);
    void readPercentage();
    void drawThumb();
    void placeThumb();

    double width_;
    double height_;
    Shape& background_;
    Shape& thumb_ = add<Shape>();
    /// How much of the scroll range lies above the window, 0 to 100.
    double percentage_ = 0;
    /// Where the content is gliding to, or lies.
    double restingPlace_ = 0;
    std::optional<ScrollDrag> drag_;
};

} // namespace tindrel
