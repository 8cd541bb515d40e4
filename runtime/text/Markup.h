#pragma once

#include "runtime/display/Paint.h"

#include <string>
#include <string_view>
#include <vector>

namespace tindrel {

/// A stretch of text in one style. Line feeds in it break the line.
struct TextRun {
    std::string text;
    std::optional<Color> color;
    bool underlined = false;
    bool inList = false;
    /// Whether a list item, and so a line with a bullet, begins with this run.
    bool startsItem = false;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

/// Reads the app's HTML subset: <font color="#rrggbb">, <u>, <br>, <ul>, <li> and character entities.
/// Blanks are kept and other tags are dropped. A full HTML reader would do too much here: it would take
/// styles from the text, and load the pictures that the text names.
std::vector<TextRun> readMarkup(std::string_view html);

/// The markup that shows the text as it stands. Whatever a user typed or the system reported passes
/// through here on its way into anything that reads markup.
std::string escapeHtml(std::string_view text);

} // namespace tindrel
