#pragma once

#include "runtime/display/Paint.h"

#include <string_view>

namespace tindrel {

/// A face among the app's own files. No text is ever drawn in a font of the device.
struct Font {
    std::string_view locator;
    std::string_view family;
    int weight = 400;
};

enum class Align { Left, Center, Right };

struct TextFormat {
    Font font;
    /// In pixels.
    double size = 12;
    /// The colour of text that has none of its own; black when absent.
    std::optional<Color> color;
    /// Extra space between lines; may be negative.
    double leading = 0;
    Align align = Align::Left;
};

} // namespace tindrel
