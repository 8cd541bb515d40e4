/*
 * Builds two backdrops from drawn shapes, one fixed to the project's size and one that can be
 * drawn again at another size.
 */
#include "widgets/GraphicElements/Backgrounds.h"

#include "graphics/SimpleGraphics.h"
#include "shell/G.h"

namespace tindrel {

ContentsWithBackground::ContentsWithBackground(Color color, double alpha)
{
    add(drawRectangle(0, 0, G::M.PROJW, G::M.PROJH, color, alpha));
}

void inputBackgrnd::setSize(double w, double h)
{
    // Without this, each call would lay another plate over the last one.
    removeAll();
    const Color light = G::mainColorLight;
    add(drawFullGradientRectangle(0, 0, w, h, {light, light}, {0.25, 1}, GradientDirection::Vertical));
    add(drawRectangleBorderedEmpty(0, 0, w, h, light, G::SIZE(1)));
    add(drawLine(0, h, w, h, G::mainColor, G::SIZE(1)));
}

} // namespace tindrel
