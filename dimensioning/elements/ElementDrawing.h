#pragma once

#include "dimensioning/elements/DimensionElement.h"
#include "runtime/display/Container.h"

#include <optional>

namespace tindrel {

/// The rings on the points of a selected element, in pixels of the photo.
struct SelectionMarks {
    double radius = 0;
    double lineWidth = 0;
};

/// An element, drawn in the coordinates of its photo. "Sprajt" is a sprite: a container.
struct ElementDrawing {
    /// The shapes, and the texts of a line.
    std::unique_ptr<Container> SPRAJT = std::make_unique<Container>();
    /// Above them: the label of an angle, or the text of a callout.
    std::unique_ptr<Container> SPRAJT1 = std::make_unique<Container>();
};

ElementDrawing drawElement(const DimensionElement& element, std::optional<SelectionMarks> marks);

} // namespace tindrel
