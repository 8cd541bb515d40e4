#pragma once

#include "runtime/display/Container.h"
#include "widgets/GraphicElements/headerObject.h"

namespace tindrel {

struct ThreeDotsEvents {
    using Type = EventType<ThreeDotsEvents>;
    static constexpr Type DOTS_SELECTED{"DOTS_SELECTED"};

    Type type;
    /// The number and the id of the chosen entry.
    int dotValue = 0;
    std::string dotString;
};

/// An entry of the menu. A tap raises `HeaderMenuEvents::THREEDOTS_SELECTED` with its number and id.
class ThreeDotsItem : public Container {
public:
    ThreeDotsItem(std::string_view itemtitle, int itemId, std::string itemString);
};

/// The menu behind the header's three dots; hidden at first. A choice hides it and raises DOTS_SELECTED.
class ThreeDotsMovieNew : public Container {
public:
    explicit ThreeDotsMovieNew(std::span<const headerObjectMenuItem> items);

    /// Shows it for that long, unless it is shown already.
    void showit(Milliseconds time);

private:
    Connection hiding_;
};

} // namespace tindrel
