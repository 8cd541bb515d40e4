#pragma once

#include "runtime/display/Container.h"

namespace tindrel {

/// One of the editor's tool bars: a row of glyphs across the screen. A tap on one raises
/// `HeaderMenuEvents::ICON_PRESSED` with the glyph's name.
class imgDimMainMenu : public Container {
public:
    imgDimMainMenu(std::initializer_list<std::string_view> icons, Color color);
};

} // namespace tindrel
