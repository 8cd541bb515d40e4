#pragma once

#include "runtime/display/Container.h"

namespace tindrel {

/// A square swatch of one colour, or of several that run into each other. A tap raises
/// `ListingsEvents::SELECT_PRESSED` with the swatch's id as `ID`.
class colorButton : public Container {
public:
    colorButton(double size, std::span<const Color> colors, int id);

private:
    void addRainbow(double size, std::span<const Color> colors);
};

} // namespace tindrel
