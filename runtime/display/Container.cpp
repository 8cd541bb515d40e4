/*
 * Keeps each child's parent link and stage state in step with the list that owns it, and drops
 * measured extents whenever the list changes.
 */
#include "runtime/display/Container.h"

#include "runtime/Runtime.h"

#include <algorithm>
#include <cassert>

namespace tindrel {

void Container::remove(DisplayObject& child)
{
    const auto place = std::find_if(children_.rbegin(), children_.rend(),
                                    [&](const auto& candidate) { return candidate.get() == &child; });
    if (place == children_.rend())
        return;

    // Needs the parent link, so it comes before that is cleared.
    child.repaintInParent();
    child.parent_ = nullptr;
    Runtime::current().destroyLater(std::move(*place));
    // A reverse iterator's base lies one element further on, hence the step.
    children_.erase(std::next(place).base());
    forgetContent();
    child.leave();
}

void Container::removeAll()
{
    while (!children_.empty())
        remove(*children_.back());
}

Rect Container::measure() const
{
    Rect all;
    for (const auto& child : children_)
        all = all.united(child->boundsInParent());
    return all;
}

void Container::adopt(std::size_t index, std::unique_ptr<DisplayObject> child)
{
    assert(index <= children_.size());
    DisplayObject& added =
        **children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    added.parent_ = this;
    forgetContent();

    // A container that is no longer alive makes newcomers leave at once, which retires them too.
    if (!alive())
        added.leave();
    else if (isOnStage())
        added.enterStage();
}

} // namespace tindrel
