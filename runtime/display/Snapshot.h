#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Picture.h"

namespace tindrel {

struct SnapshotOptions {
    PixelSize size;
    /// From the object's own coordinates to the picture's. The object's own placement plays no part.
    Matrix matrix;
    /// The part of the picture to draw into; all of it when absent.
    std::optional<Rect> clip;
    /// Makes the picture opaque; without it the picture is transparent where nothing is drawn.
    std::optional<Color> background;
};

/// Renders an object and all inside it, on the stage or not, into a new picture. Only what falls into the
/// picture costs time. Gives no picture when there is not enough memory.
[[nodiscard]] Picture snapshot(const DisplayObject& object, const SnapshotOptions& options);

/// Draws the object over the picture's own pixels, at the picture's scale, for as long as `use` runs, and
/// then puts back what it changed. For a photo this is much quicker than drawing on a copy, whose fresh
/// memory alone takes longer to get than the drawing.
///
/// Copies of a picture share its pixels, so every copy shows the drawing meanwhile: the one on the screen
/// too, which is safe only because nothing paints while `use` holds the app's thread. `use` may hand the
/// picture to other threads to read, but none may keep it past the end of `use`. It gets no picture when
/// there is not enough memory.
void whileDrawnOn(Picture& picture, const DisplayObject& object,
                  const std::function<void(const Picture&)>& use);

} // namespace tindrel
