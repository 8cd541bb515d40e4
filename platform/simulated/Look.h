#pragma once

#include "runtime/display/Stage.h"

namespace tindrel::sim {

/// A text field or a named object, as it stands on the screen.
struct Sight {
    /// The field's plain text, or the object's name.
    std::string label;
    Rect box;
    /// The name of the outermost named object around it, or its own.
    std::string layer;
};

/// All that is visible and reaches into the screen, covered or not, in paint order.
struct Look {
    std::vector<Sight> texts;
    std::vector<Sight> named;
};

Look lookAt(const Stage& stage);

/// The last of the sights with that label.
std::optional<Sight> topmost(const std::vector<Sight>& sights, std::string_view label);

} // namespace tindrel::sim
