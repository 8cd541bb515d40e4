/*
 * Draws a swatch and reports taps on it by its id. A single colour fills the square, several are
 * blended by addRainbow, and the border goes on last, over their edges.
 */
#include "instruments/light/colorButton.h"

#include "graphics/SimpleGraphics.h"
#include "shell/G.h"
#include "shell/MyEvents/MyEvents.h"

namespace tindrel {

colorButton::colorButton(double size, std::span<const Color> colors, int id)
{
    if (colors.size() == 1)
        add(drawRectangle(0, 0, size, size, colors.front()));
    else
        addRainbow(size, colors);
    add(drawRectangleBorderedEmpty(0, 0, size, size, 0, G::SIZE(1)));

    onTap(*this, [this, id] { dispatch(ListingsEvents{.type = ListingsEvents::SELECT_PRESSED, .ID = id}); });
}

void colorButton::addRainbow(double size, std::span<const Color> colors)
{
    // Each neighbouring pair of colours shares a strip: 7 colours on a size of 120 make 6 strips
    // of 20.
    const double width = size / static_cast<double>(colors.size() - 1);
    for (std::size_t strip = 0; strip + 1 < colors.size(); ++strip) {
        add(drawFullGradientRectangle(0, 0, width, size, {colors[strip], colors[strip + 1]}, {1, 1},
                                      GradientDirection::Horizontal))
            .setX(static_cast<double>(strip) * width);
    }
}

} // namespace tindrel
