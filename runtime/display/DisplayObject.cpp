/*
 * Holds what the objects of the display tree share: transform, visibility, hit testing and stage
 * state. A new matrix goes through place, which repaints the parent before and after, so that both
 * the old and the new spot are drawn again. Repaints climb from parent to parent, mapped into the
 * coordinates of each, while forgetContent drops measured extents and kept layers along the same
 * chain. Entering and leaving the stage work on a list of the whole subtree, taken before the
 * notices go out.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/core/Arithmetic.h"
#include "runtime/display/Container.h"
#include "runtime/qt/Effects.h"
#include "runtime/qt/Renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tindrel {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::removeFromParent()
{
    if (parent_)
        parent_->remove(*this);
}

void DisplayObject::setPosition(Point position)
{
    place(matrix_.withoutTranslation().translated(position));
}

void DisplayObject::setScale(double xFactor, double yFactor)
{
    // The sum is infinite or NaN as soon as one factor is, so one test covers both.
    if (!std::isfinite(xFactor + yFactor))
        return;
    scale_ = {xFactor, yFactor};
    setRotation(rotation_);
}

void DisplayObject::setRotation(double degrees)
{
    if (!std::isfinite(degrees))
        return;
    rotation_ = degrees;
    // Built anew from scale, rotation and position, so a skew given to setMatrix does not survive.
    place(Matrix{}.scaled(scale_.x, scale_.y).rotated(rotation_).translated(position()));
}

void DisplayObject::setMatrix(const Matrix& matrix)
{
    if (!matrix.isFinite())
        return;
    const double determinant = matrix.a * matrix.d - matrix.b * matrix.c;
    // Mirroring shows as a negative determinant and is kept in the y factor: a = -1, d = 1 becomes
    // scale 1, -1 with a rotation of 180.
    scale_ = {std::hypot(matrix.a, matrix.b), std::copysign(std::hypot(matrix.c, matrix.d), determinant)};
    rotation_ = toDegrees(std::atan2(matrix.b, matrix.a));
    place(matrix);
}

void DisplayObject::setWidth(double width)
{
    // Content 50 wide set to 200 gets a factor of 4. Empty content keeps its scale, as no factor
    // could widen it.
    if (bounds().width > 0)
        setScale(width / bounds().width, scale_.y);
}

void DisplayObject::setHeight(double height)
{
    if (bounds().height > 0)
        setScale(scale_.x, height / bounds().height);
}

Matrix DisplayObject::stageMatrix() const
{
    return parent_ ? matrix_.then(parent_->stageMatrix()) : matrix_;
}

void DisplayObject::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    // Does nothing while the object is hidden, so this call counts when hiding and the one below
    // when showing.
    repaintInParent();
    visible_ = visible;
    repaintInParent();
}

bool DisplayObject::isShown() const
{
    return onStage_ && visible_ && (!parent_ || parent_->isShown());
}

void DisplayObject::setAlpha(double alpha)
{
    if (alpha == alpha_ || std::isnan(alpha))
        return;
    alpha_ = std::clamp(alpha, 0.0, 1.0);
    repaintInParent();
}

void DisplayObject::setMask(std::optional<Path> mask)
{
    changeContent([&] { mask_ = std::move(mask); });
}

void DisplayObject::setFilter(std::optional<Filter> filter)
{
    changeContent([&] { filter_ = filter; });
}

void DisplayObject::setCached(bool cached)
{
    changeContent([&] { cached_ = cached; });
}

DisplayObject* DisplayObject::hitTest(Point point)
{
    if (!visible_ || !touchable_)
        return nullptr;
    // The point comes in the parent's coordinates; the children get it in this object's.
    const Point local = matrix_.inverted().map(point);
    if (!bounds().contains(local) || (mask_ && !mask_->contains(local)))
        return nullptr;

    // The last child lies on top, so it is asked first; this object answers only when no child
    // does.
    const auto candidates = children();
    for (auto child = candidates.rbegin(); child != candidates.rend(); ++child) {
        if (DisplayObject* const hit = (*child)->hitTest(local))
            return hit;
    }
    return contains(local) ? this : nullptr;
}

Connection DisplayObject::onTap(DisplayObject& target, Action action)
{
    return listen(target, GestureEvent::TAP, std::move(action));
}

Connection DisplayObject::onClick(DisplayObject& target, Action action)
{
    return listen(target, PointerEvent::CLICK, std::move(action));
}

void DisplayObject::repaint(const Rect& area, double overhang)
{
    // Goes even while the object is hidden, or the old content would come back with it.
    layer_.reset();
    if (!parent_ || !visible_)
        return;
    const auto window = mask_ ? mask_->asRectangle() : std::nullopt;
    // With an overhang, a filter further down may carry a change from outside the window into it,
    // so the area is then left uncut.
    const Rect shown = window && overhang == 0 ? area.intersected(*window) : area;
    parent_->repaint(matrix_.map(shown), overhang + (filter_ ? reachOf(*filter_) : 0));
}

const DisplayObject::Extent& DisplayObject::extent() const
{
    if (!extent_) {
        double overhang = 0;
        // Overhangs side by side do not add up, but nested ones do: children with 3 and 5 under a
        // filter reaching 4 give 9, or 10 with a kept layer.
        for (const auto& child : children())
            overhang = std::max(overhang, child->extent().overhang);
        // What is kept is shown on whole pixels, so it may stand up to one pixel off.
        overhang += (filter_ ? reachOf(*filter_) : 0) + (Renderer::keepsLayerOf(*this) ? 1 : 0);
        extent_ = {measure(), overhang};
    }
    return *extent_;
}

/// This object and all inside it, containers first: a list that stays good while notices change the tree.
std::vector<DisplayObject*> DisplayObject::family()
{
    std::vector<DisplayObject*> members{this};
    // Goes by index, since the list grows, and may move, during the loop.
    for (std::size_t i = 0; i < members.size(); ++i) {
        for (const auto& child : members[i]->children())
            members.push_back(child.get());
    }
    return members;
}

void DisplayObject::place(const Matrix& matrix)
{
    if (matrix == matrix_ || !matrix.isFinite())
        return;
    repaintInParent();
    matrix_ = matrix;
    // The extents above depend on this matrix; the object's own content is measured without it and
    // stays.
    if (parent_)
        parent_->forgetContent();
    repaintInParent();
}

void DisplayObject::forgetContent()
{
    for (DisplayObject* object = this; object; object = object->parent_) {
        object->extent_.reset();
        object->layer_.reset();
    }
}

void DisplayObject::repaintInParent()
{
    // Nothing is kept of what has not been on the stage, so building a screen measures nothing.
    if (parent_ && onStage_ && visible_)
        parent_->repaint(boundsInParent(), extent().overhang);
}

void DisplayObject::enterStage()
{
    // All are marked before the first notice, so a handler finds the whole subtree on the stage.
    // The second check skips members that an earlier handler has taken off.
    const auto members = family();
    for (DisplayObject* const member : members)
        member->onStage_ = true;
    repaintInParent();
    for (DisplayObject* const member : members) {
        if (member->onStage_)
            member->addedToStage();
    }
}

void DisplayObject::leave()
{
    for (DisplayObject* const member : family()) {
        // Clearing the flag as it is read keeps a member from being told twice when a handler
        // makes it leave too.
        if (std::exchange(member->onStage_, false))
            member->removedFromStage();
    }
    // Listed again, because the notices may have changed the tree; retiring waits until all of
    // them are out.
    for (DisplayObject* const member : family())
        member->retire();
}

} // namespace tindrel
