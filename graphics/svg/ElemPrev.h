#pragma once

#include "runtime/display/Container.h"
#include "shell/Utils/SvgReader.h"

namespace tindrel {

/// The "element preview": a drawing's black parts alone, fitted into a square as wide as the screen.
/// The square is there at once, so that it can be scaled; the drawing follows when its file has been read.
class ElemPrev : public Container {
public:
    explicit ElemPrev(std::string svg);

private:
    void draw(const std::vector<svgElement>& elements);

    /// The square's side.
    const double SIZ;
};

} // namespace tindrel
