/*
 * Shows the camera's picture enlarged by a slider, whose value goes to `video.cover` after each
 * completed change.
 */
#include "instruments/camera/MagnifierSimple.h"

#include "graphics/SimpleGraphics.h"
#include "shell/Utils/Utilities.h"
#include "shell/services/Analytics.h"
#include "widgets/choosers/sliderz.h"

namespace tindrel {
namespace {

constexpr long long pixelLimit = 6'000'000;

/// Black labels would vanish in a dark picture.
NewShape plateBehind(const Rect& control)
{
    const auto [x, y, width, height] = control.inflated(G::formMargin / 2);
    auto plate = drawRoundedRectangle(x, y, width, height, 0xFFFFFF, G::SIZE(16));
    plate->setAlpha(0.92);
    plate->setTouchable(false);
    return plate;
}

} // namespace

MagnifierSimple::MagnifierSimple() : PreviewScreen(pixelLimit)
{
    addFlashSwitch(G::M.PROJW - G::SIZE(30));

    // Leaves room on the right for the torch switch, whose icon has a radius of 24 and so is 48
    // wide.
    const double width = G::M.PROJW - 3 * G::formMargin - G::SIZE(48);
    auto& slider =
        add<sliderz>(sliderz::Options{.min = 1, .max = 8, .init = 2, .l = "x 1", .r = "x 8", .w = width});
    makePosition(slider, G::formMargin, G::M.PROJH - G::formMargin - slider.height());
    CONTENTS.add(plateBehind({slider.x(), slider.y(), width, slider.height()}));

    const auto zoom = [this, &slider] { video.cover(view(), slider.getVal()); };
    listen(slider, SliderzEvents::VALUE_COMPLETED, zoom);
    // The same action sets the first zoom, from the slider's initial 2; without it the picture
    // would stay unscaled until the slider is moved.
    setUpOnceStarted(zoom);
    Analytics::pageOpen("karvo magnifier");
}

} // namespace tindrel
