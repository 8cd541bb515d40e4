#pragma once

#include "runtime/display/Paint.h"

#include <string>
#include <vector>

namespace tindrel::inline dornakUtils::inline Utilities {

/// Joins texts of any kind: literals, views and strings.
template <std::convertible_to<std::string_view>... Parts>
std::string concat(const Parts&... parts)
{
    std::string text;
    (text.append(parts), ...);
    return text;
}

/// The pieces between the separators, empty ones included. They point into the text.
std::vector<std::string_view> split(std::string_view text, char separator);

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Of the letters A to Z only.
std::string lowerCase(std::string_view text);

/// Without the blanks and control characters at both ends.
std::string trim(std::string_view text);
bool isEmptyString(std::string_view text);

/// Six hexadecimal digits in lower case.
std::string intToHexColor(Color color);

/// The items of a JSON array, one to a line; any other text as it is.
std::string longTextFromDatabase(std::string_view text);

/// Turns line feeds into markup.
std::string addBr(std::string_view text);

} // namespace tindrel::inline dornakUtils::inline Utilities
