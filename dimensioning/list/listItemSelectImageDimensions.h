#pragma once

#include "runtime/display/Container.h"
#include "shell/MyEvents/MyEvents.h"

namespace tindrel {

/// A project in the list: its thumbnail, its title and three signs. It raises `ListingsEvents` with the
/// project's id in `ID`: SHARE_PRESSED, DELETE_PRESSED and, for the pen or anywhere else, EDIT_PRESSED.
class listItemSelectImageDimensions : public Container {
public:
    listItemSelectImageDimensions(int id, std::string_view description);

    /// That of the thumbnail, or of a title that wraps below it.
    [[nodiscard]] double getHeight() const { return height_; }

private:
    void addThumbnail();
    /// `place` counts from the right, from 1.
    void addSign(std::string_view glyph, Color color, int place, ListingsEvents::Type type);
    void reportTaps(DisplayObject& target, ListingsEvents::Type type);

    int id_;
    double height_ = 0;
};

} // namespace tindrel
