/*
 * Small helpers for cutting, replacing and converting text, which work byte by byte and leave
 * UTF-8 letters beyond ASCII whole.
 */
#include "shell/Utils/Texts.h"

#include "shell/Utils/Numbers.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tindrel::inline dornakUtils::inline Utilities {
namespace {

std::string textOf(const nlohmann::json& item)
{
    if (item.is_string())
        return item.get<std::string>();
    // `numberText` writes 2.0 as "2", where the JSON library's own dump would give "2.0".
    if (item.is_number())
        return numberText(item.get<double>());
    return item.is_boolean() ? item.dump() : "";
}

} // namespace

// The pieces point into `text`, which must outlive them. There is always one more piece than
// separators: "a,,b" gives three, and an empty text gives one.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos;
         text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

// `from` must not be empty, since it would be found at 0 each time and the loop would never end.
// Inserted text is not searched again.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    for (std::size_t at = 0; (at = text.find(from)) != std::string_view::npos;
         text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string lowerCase(std::string_view text)
{
    std::string lower{text};
    for (char& c : lower)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

std::string trim(std::string_view text)
{
    // As signed values the bytes of UTF-8 letters could be negative and would be trimmed like
    // blanks.
    const auto shows = [](unsigned char c) { return c > ' '; };
    const auto* const begin = std::ranges::find_if(text, shows);
    return {begin, std::find_if(text.rbegin(), std::make_reverse_iterator(begin), shows).base()};
}

bool isEmptyString(std::string_view text)
{
    return trim(text).empty();
}

std::string intToHexColor(Color color)
{
    std::string hex;
    // Always six digits, the highest first: 0x00FF80 gives "00ff80".
    for (int shift = 20; shift >= 0; shift -= 4)
        hex += "0123456789abcdef"[(color >> shift) & 0xF];
    return hex;
}

std::string longTextFromDatabase(std::string_view text)
{
    // Parsing does not throw here. Text that is no JSON gives a discarded value, which is no
    // array, and is returned as it came.
    const auto items = nlohmann::json::parse(text, nullptr, false);
    if (!items.is_array())
        return std::string{text};

    std::string lines;
    // ["a",2] becomes two lines. An item such as null leaves an empty line, unless it stands at
    // either end, where `trim` removes it.
    for (const auto& item : items)
        lines += textOf(item) + '\n';
    return trim(lines);
}

std::string addBr(std::string_view text)
{
    return replaceAll(text, "\n", "<br/>");
}

} // namespace tindrel::inline dornakUtils::inline Utilities
