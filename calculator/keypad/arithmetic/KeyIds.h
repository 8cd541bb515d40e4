#pragma once

#include <string_view>

/// The ids of the main keypad's keys. That of a digit, an operator, a bracket or π is the token's own text.
namespace tindrel::KeyIds {

inline constexpr std::string_view doubleZero = "00";
inline constexpr std::string_view point = ".";
inline constexpr std::string_view sign = "plmin";
inline constexpr std::string_view percent = "perc";
inline constexpr std::string_view inverse = "inverse";
inline constexpr std::string_view root = "sqrt";
inline constexpr std::string_view square = "squared";
inline constexpr std::string_view cube = "cubed";
inline constexpr std::string_view equals = "=";
inline constexpr std::string_view feetAndInches = "ft/in";
inline constexpr std::string_view clearAll = "c";   ///< labelled AC
inline constexpr std::string_view clearLast = "ce"; ///< labelled C
inline constexpr std::string_view use = "copy";

} // namespace tindrel::KeyIds
