#pragma once

#include "runtime/core/Events.h"
#include "runtime/display/Filters.h"
#include "runtime/display/Path.h"
#include "runtime/input/TouchEvents.h"

#include <string>

namespace tindrel {

class Container;
struct Layer;
struct PaintContext;

/// Anything on the display. Its container owns it; once removed it is gone for good, though it is only
/// destroyed after the current event. Every change repaints what it must by itself.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    [[nodiscard]] Container* parent() const { return parent_; }
    [[nodiscard]] bool isOnStage() const { return onStage_; }
    [[nodiscard]] virtual std::span<const std::unique_ptr<DisplayObject>> children() const { return {}; }
    void removeFromParent();

    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Placement in the parent: scaled, then turned about the own origin, then moved.
    // A value that is no finite number is ignored.

    [[nodiscard]] Point position() const { return matrix_.translation(); }
    [[nodiscard]] double x() const { return matrix_.tx; }
    [[nodiscard]] double y() const { return matrix_.ty; }
    void setPosition(Point position);
    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }

    [[nodiscard]] double scaleX() const { return scale_.x; }
    [[nodiscard]] double scaleY() const { return scale_.y; }
    void setScale(double factor) { setScale(factor, factor); }
    void setScale(double xFactor, double yFactor);

    /// Degrees, clockwise.
    [[nodiscard]] double rotation() const { return rotation_; }
    void setRotation(double degrees);

    [[nodiscard]] const Matrix& matrix() const { return matrix_; }
    void setMatrix(const Matrix& matrix);

    // Measures take in strokes, hidden children and what a mask cuts off, but no filters.

    /// In the object's own coordinates.
    [[nodiscard]] const Rect& bounds() const { return extent().bounds; }
    [[nodiscard]] Rect boundsInParent() const { return matrix_.map(bounds()); }
    [[nodiscard]] Rect boundsOnStage() const { return stageMatrix().map(bounds()); }
    [[nodiscard]] double width() const { return boundsInParent().width; }
    [[nodiscard]] double height() const { return boundsInParent().height; }
    /// These stretch the object along its own axes.
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    [[nodiscard]] Matrix stageMatrix() const;
    [[nodiscard]] Point localToGlobal(Point point) const { return stageMatrix().map(point); }
    [[nodiscard]] Point globalToLocal(Point point) const { return stageMatrix().inverted().map(point); }

    // Appearance.

    [[nodiscard]] bool visible() const { return visible_; }
    void setVisible(bool visible);
    /// Whether it is on the stage and neither it nor any container around it is hidden.
    [[nodiscard]] bool isShown() const;

    [[nodiscard]] double alpha() const { return alpha_; }
    void setAlpha(double alpha);

    /// Only what lies inside the path, in the object's own coordinates, is shown and takes touches.
    [[nodiscard]] const std::optional<Path>& mask() const { return mask_; }
    void setMask(std::optional<Path> mask);

    /// A filtered object is rendered once and kept. Moving or fading it is then cheap; scaling or turning
    /// it, or any change inside it, renders it again.
    void setFilter(std::optional<Filter> filter);

    /// Keeps the rendering as for a filter: for an intricate, still drawing that is repainted often.
    /// What is kept is shown on whole pixels.
    void setCached(bool cached);

    // Touch.

    /// Whether the object and its children take touches; if not, touches fall through to what is below.
    void setTouchable(bool touchable) { touchable_ = touchable; }

    /// The topmost object here that takes a touch at the point, which is in the parent's coordinates.
    [[nodiscard]] DisplayObject* hitTest(Point point);

    /// Short for listening to `GestureEvent::TAP` and `PointerEvent::CLICK` of the target.
    Connection onTap(DisplayObject& target, Action action);
    Connection onClick(DisplayObject& target, Action action);

protected:
    /// Called at most once each, for a container before its children. The object's connections are still
    /// active in `removedFromStage`, which is the place to let go of what cannot wait for the destructor.
    virtual void addedToStage() {}
    virtual void removedFromStage() {}

    // What the kinds of object implement, all in their own coordinates.

    [[nodiscard]] virtual Rect measure() const = 0;
    [[nodiscard]] virtual bool contains(Point /*point*/) const { return false; }
    virtual void paint(const PaintContext& /*context*/) const {}
    /// An area that `paint` covers completely, so that what lies below need not be painted.
    [[nodiscard]] virtual Rect opaqueArea() const { return {}; }

    /// Makes a change to the object's content, and repaints its area from before and from after it.
    template <std::invocable Change>
    void changeContent(Change change)
    {
        repaintInParent();
        change();
        forgetContent();
        repaintInParent();
    }

    /// Repaints an area that has changed; `overhang` is how many device pixels filters add around it.
    virtual void repaint(const Rect& area, double overhang);

private:
    friend class Container;
    friend class Renderer;
    friend class Stage;

    struct Extent {
        Rect bounds;
        /// How far filters, here and in the children, reach beyond the bounds, in device pixels.
        double overhang = 0;
    };

    [[nodiscard]] const Extent& extent() const;
    [[nodiscard]] std::vector<DisplayObject*> family();
    void place(const Matrix& matrix);
    void forgetContent();
    void repaintInParent();
    void enterStage();
    void leave();

    Container* parent_ = nullptr;
    Matrix matrix_;
    mutable std::optional<Extent> extent_;
    bool visible_ = true;
    bool touchable_ = true;
    bool cached_ = false;
    bool onStage_ = false;
    double alpha_ = 1;
    Point scale_{1, 1};
    double rotation_ = 0;
    std::optional<Path> mask_;
    std::optional<Filter> filter_;
    mutable std::unique_ptr<Layer> layer_;
    std::string name_;
};

} // namespace tindrel
