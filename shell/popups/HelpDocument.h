#pragma once

#include "runtime/display/Paint.h"

#include <string>
#include <vector>

namespace tindrel {

/// One item of a help topic. assets/texts/help.xml tells what each kind shows.
struct HelpItem {
    std::string kind;
    /// Markup, with the phrase reference and the colour tags resolved.
    std::string text;
    /// The side of the pictures and the glyph, in design pixels.
    int size = 0;
    /// Names in the picture registry: the one picture of an "Image", or the icons of any other kind.
    std::vector<std::string> pictures;
    std::string sign;
    Color signColor = 0;
};

/// The items of every topic of that id, in the document's order.
std::vector<HelpItem> readHelpTopic(std::string_view xml, std::string_view topic);

} // namespace tindrel
