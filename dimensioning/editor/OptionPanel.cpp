/*
 * Draws a panel's sheet at child index 0, so a constructor can add and measure its items first.
 */
#include "dimensioning/editor/OptionPanel.h"

#include "graphics/SimpleGraphics.h"
#include "shell/G.h"

namespace tindrel {

void OptionPanel::addSheet(double height)
{
    sheetHeight_ = height;
    addAt(0, drawRectangleBordered(G::formMargin, 0, G::M.PROJW - 2 * G::formMargin, height, 0xFFFFFF,
                                   0x000000, G::SIZE(1)));
}

} // namespace tindrel
