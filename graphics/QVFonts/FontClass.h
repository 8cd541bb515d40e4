/*
 * Ties each embedded font file to its family name, and the bold one to its weight, as constants
 * that getBOX chooses from.
 */
#pragma once

#include "runtime/text/TextFormat.h"

/// The embedded faces.
namespace tindrel::inline QVFonts::FontClass {

inline constexpr Font Font1{"app:/fonts/RobotoCondensed-Regular.ttf", "Roboto Condensed"};
inline constexpr Font Font2{"app:/fonts/RobotoCondensed-Bold.ttf", "Roboto Condensed", 700};
inline constexpr Font Font4{"app:/fonts/NotoSans-Regular.ttf", "Noto Sans"};

} // namespace tindrel::inline QVFonts::FontClass
