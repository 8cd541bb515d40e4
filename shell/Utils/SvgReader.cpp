/*
 * Flattens an SVG document into a list of plain elements. `loadSVGFile` parses the file,
 * `readSVGFile` walks the tree below the root, and `readAttr` copies each element's attributes.
 * Because the strings are copied, the elements outlive the XML document, which is gone once the
 * load callback ends.
 */
#include "shell/Utils/SvgReader.h"

#include "runtime/files/Files.h"
#include "shell/Utils/Numbers.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>

namespace tindrel::inline dornakUtils::inline Utilities {
namespace {

constexpr Color black = 0;

/// Reads "#RRGGBB". A colour in another form is still a colour, so that its figure shows.
std::optional<Color> colorFrom(std::string_view text)
{
    if (text.empty() || text == "none")
        return std::nullopt;
    Color color = black;
    // The first character is skipped without a look at it, which needs the text not to be empty.
    // Where no hex digits follow, `color` stays black.
    std::from_chars(text.data() + 1, text.data() + text.size(), color, 16);
    return color & 0xFFFFFF;
}

bool enclosesArea(std::string_view kind)
{
    // A line is missing here because it has no inside to fill: without a stroke it stays
    // unpainted.
    constexpr std::string_view kinds[]{"path", "polyline", "polygon", "circle", "ellipse", "rect"};
    return std::ranges::count(kinds, kind) > 0;
}

std::string_view localName(const pugi::xml_node& element)
{
    const std::string_view name = element.name();
    const auto colon = name.find(':');
    // "svg:path" becomes "path". The result points into the document and is valid only as long as
    // that is.
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

void collect(const pugi::xml_node& parent, int groupLevels, std::vector<svgElement>& elements)
{
    for (const pugi::xml_node& child : parent.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (const auto name = localName(child); name != "g")
            elements.push_back(readAttr(name, child));
        else if (groupLevels > 0)
            collect(child, groupLevels - 1, elements);
    }
}

} // namespace

svgElement readAttr(std::string_view node, const pugi::xml_node& element)
{
    const auto text = [&](const char* name) { return element.attribute(name).value(); };
    // A missing attribute reads as empty text and so as 0. A unit is ignored: "12px" is 12.
    const auto number = [&](const char* name) { return leadingNumber(text(name)).value_or(0); };

    svgElement item{
        .name = std::string{node},
        .fill = colorFrom(text("fill")),
        .stroke = colorFrom(text("stroke")),
        .swidth = number("stroke-width"),
        .opacity = leadingNumber(text("opacity")).value_or(1),
        .strokedasharray = text("stroke-dasharray"),
        .transform = text("transform"),
        .d = text("d"),
        .points = text("points"),
        .x1 = number("x1"),
        .y1 = number("y1"),
        .x2 = number("x2"),
        .y2 = number("y2"),
        .cx = number("cx"),
        .cy = number("cy"),
        .r = number("r"),
        .rx = number("rx"),
        .ry = number("ry"),
        .x = number("x"),
        .y = number("y"),
        .width = number("width"),
        .height = number("height"),
    };
    // "none" and a missing attribute look the same by now, so a figure with fill "none" and no
    // stroke turns black too.
    if (!item.fill && !item.stroke && enclosesArea(node))
        item.fill = black;
    return item;
}

std::vector<svgElement> readSVGFile(const pugi::xml_node& root, int groupLevels)
{
    std::vector<svgElement> elements;
    collect(root, groupLevels, elements);
    return elements;
}

void loadSVGFile(Owner& owner, std::string locator, std::function<void(const std::vector<svgElement>&)> done,
                 int groupLevels)
{
    loadFile(owner, std::move(locator), [done = std::move(done), groupLevels](std::optional<Bytes> text) {
        pugi::xml_document document;
        // The list exists only during the call, so `done` must copy what it wants to keep.
        if (text && document.load_buffer(text->data(), text->size()))
            done(readSVGFile(document.document_element(), groupLevels));
    });
}

} // namespace tindrel::inline dornakUtils::inline Utilities
