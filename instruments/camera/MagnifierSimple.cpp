#include "instruments/camera/MagnifierSimple.h"

#include "shell/Utils/Utilities.h"
#include "shell/services/Analytics.h"
#include "widgets/choosers/sliderz.h"

namespace tindrel {
namespace {

constexpr long long pixelLimit = 6'000'000;

} // namespace

MagnifierSimple::MagnifierSimple() : PreviewScreen(pixelLimit)
{
    addFlashSwitch(G::M.PROJW - G::SIZE(30));

    const double width = G::M.PROJW - 3 * G::formMargin - G::SIZE(48);
    auto& slider =
        add<sliderz>(sliderz::Options{.min = 1, .max = 8, .init = 2, .l = "x 1", .r = "x 8", .w = width});
    makePosition(slider, G::formMargin, G::M.PROJH - G::formMargin - slider.height());

    const auto zoom = [this, &slider] { video.cover(view(), slider.getVal()); };
    listen(slider, SliderzEvents::VALUE_COMPLETED, zoom);
    after(setUpDelay, zoom);
    Analytics::pageOpen("karvo magnifier");
}

} // namespace tindrel
