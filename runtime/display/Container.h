#pragma once

#include "runtime/display/DisplayObject.h"

namespace tindrel {

/// A display object that owns others and shows them in order, the last one on top.
class Container : public DisplayObject {
public:
    /// Makes a child on top of the others.
    template <std::derived_from<DisplayObject> T, typename... Arguments>
    T& add(Arguments&&... arguments)
    {
        return add(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

    /// Takes a child over, on top of the others.
    template <std::derived_from<DisplayObject> T>
    T& add(std::unique_ptr<T>&& child)
    {
        return addAt(children_.size(), std::move(child));
    }

    /// Takes a child over, with that many of the others below it.
    template <std::derived_from<DisplayObject> T>
    T& addAt(std::size_t index, std::unique_ptr<T> child)
    {
        T& added = *child;
        adopt(index, std::move(child));
        return added;
    }

    /// The child leaves the display at once, and its timers, tweens and listeners end. It is destroyed
    /// only when the current event has been handled, so a handler may go on after removing itself.
    void remove(DisplayObject& child);

    /// Removes every child, the last first.
    void removeAll();

    [[nodiscard]] std::span<const std::unique_ptr<DisplayObject>> children() const final { return children_; }

protected:
    [[nodiscard]] Rect measure() const final;

private:
    void adopt(std::size_t index, std::unique_ptr<DisplayObject> child);

    std::vector<std::unique_ptr<DisplayObject>> children_;
};

} // namespace tindrel
