/*
 * Turns one topic of the help document into a flat list of items. `readHelpTopic` goes through the
 * root's children that bear the topic's name and gives their child elements to `readItem`, which
 * resolves the text and collects picture names. Nothing is drawn or loaded here. An empty document
 * or an unknown topic gives an empty list.
 */
#include "shell/popups/HelpDocument.h"

#include "shell/G.h"
#include "shell/Lang/Lang.h"
#include "shell/Lang/XMLClass.h"
#include "shell/Utils/Utilities.h"

#include <pugixml.hpp>

#include <charconv>

namespace tindrel {
namespace {

constexpr std::pair<std::string_view, Color> colorTags[]{
    {"red", G::rcOutcome},   {"green", G::rcIncome}, {"blue", G::rcEarnings},
    {"orange", G::rcTitles}, {"brown", G::rcWH},     {"violet", G::rcNotWork},
};

bool holds(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string resolved(std::string text)
{
    // The reference has to be the whole text, as two characters are cut from either end:
    // "[[Help]]" is 8 long, so 4 are taken from position 2, giving "Help".
    if (text.starts_with("[[") && holds(text, "]]"))
        text = getLang(text.substr(2, text.size() - 4));

    // Runs after the phrase lookup, so that colour tags inside a translated phrase are replaced
    // too.
    for (const auto& [name, color] : colorTags) {
        const std::string opening = concat("{", name, "}");
        const std::string closing = concat("{/", name, "}");
        // Both halves must occur; a tag without its partner stays in the text as written, so no
        // font element is left open or closed alone.
        if (holds(text, opening) && holds(text, closing)) {
            text = replaceAll(text, opening, concat("<font color=\"#", intToHexColor(color), "\">"));
            text = replaceAll(text, closing, "</font>");
        }
    }
    return text;
}

Color colorFrom(std::string_view text)
{
    Color color = 0;
    // Skips the first character, the "#" of "#FF8000", and reads the rest as hexadecimal. Text
    // that holds no number leaves the colour at 0.
    if (!text.empty())
        std::from_chars(text.data() + 1, text.data() + text.size(), color, 16);
    return color;
}

HelpItem readItem(const pugi::xml_node& element)
{
    // pugixml gives an empty string, not null, for an attribute that is absent.
    const auto attribute = [&](const char* name) -> std::string { return element.attribute(name).value(); };
    HelpItem item{.kind = attribute("t"), .size = getNumberInt(attribute("size"))};
    if (item.kind == "Image") {
        // There is one entry even when the id is absent; `HelpWriter` relies on that when it takes
        // the first picture.
        item.pictures = {attribute("id")};
        return item;
    }

    item.text = resolved(trim(XMLClass::ownText(element.child("en"))));
    item.sign = attribute("sign");
    item.signColor = colorFrom(attribute("color"));
    // With no icon beside it, the text's height alone must decide how far the page moves down.
    if (attribute("image").empty() && item.sign.empty())
        item.size = 0;
    for (const char* const name : {"image", "image2", "image3", "image4", "image5"}) {
        if (std::string picture = attribute(name); !picture.empty())
            item.pictures.push_back(std::move(picture));
    }
    return item;
}

} // namespace

std::vector<HelpItem> readHelpTopic(std::string_view xml, std::string_view topic)
{
    pugi::xml_document document;
    document.load_buffer(xml.data(), xml.size());

    std::vector<HelpItem> items;
    // pugixml wants a terminated string, which a view does not promise.
    const std::string id{topic};
    for (const pugi::xml_node& part : document.document_element().children(id.c_str())) {
        for (const pugi::xml_node& element : part.children())
            items.push_back(readItem(element));
    }
    return items;
}

} // namespace tindrel
