/*
 * Builds the round buttons and the time display that the stopwatch and the timer share. Positions
 * come from the screen size alone, so buttons made by different scenes line up.
 */
#include "instruments/time/ClockFace.h"

#include "graphics/QVFonts/BOX.h"
#include "graphics/Signs.h"
#include "instruments/time/RunningTime.h"
#include "shell/G.h"

namespace tindrel {
namespace {

/// The buttons' radii, as design sizes.
constexpr double bigR = 48;
constexpr double smallR = 32;

} // namespace

std::unique_ptr<Container> drawTimeSign(const TimeSign& sign, double radius)
{
    auto glyph = customSign({.r = radius,
                             .what = sign.glyph,
                             .linewidth = G::SIZE(2),
                             .linecolor = sign.color,
                             .backcolor = noColor,
                             .forecolor = sign.color});
    glyph->setName(std::string{sign.glyph});
    return glyph;
}

std::unique_ptr<Container> timeButton(const TimeSign& sign)
{
    auto button = drawTimeSign(sign, G::SIZE(sign.place == 0 ? bigR : smallR));
    // From centre to centre: the large radius, a margin and the small radius. The circles at -1
    // and 1 thus end one margin away from the large one.
    const double pitch = G::SIZE(bigR) + G::formMargin + G::SIZE(smallR);
    button->setPosition({G::M.CENTERX + sign.place * pitch, G::M.PROJH - G::formMargin - G::SIZE(bigR)});
    return button;
}

double timeButtonsTop()
{
    // The large button's diameter with one margin below it and one above.
    return G::M.PROJH - 2 * (G::SIZE(bigR) + G::formMargin);
}

std::unique_ptr<TextField> timeDisplay()
{
    auto display =
        BOX::classicTextSingleLine({.txt = formatTime(0ms), .Siz = G::SIZE(75), .Ali = Align::Center});
    display->setPosition({G::formMargin, G::header1Height + G::formMargin});
    return display;
}

} // namespace tindrel
