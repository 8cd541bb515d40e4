/*
 * Works out the screen's measures once the host has told its system and size. The system is
 * settled first, since the desktop preview replaces the reported size with a fixed one.
 */
#include "shell/Utils/Measure.h"

#include "runtime/Host.h"
#include "runtime/core/Trace.h"
#include "shell/Utils/Numbers.h"
#include "shell/Utils/Texts.h"

#include <algorithm>
#include <cmath>

namespace tindrel {
namespace {

constexpr PixelSize designScreen{480, 854};
constexpr PixelSize previewScreen{675, 1200};

std::string_view systemOf(std::string_view osName)
{
    const std::string name = lowerCase(osName);
    const auto has = [&](std::string_view part) { return name.find(part) != std::string::npos; };
    if (has("iph") || has("ipad"))
        return Measure::IPHONE;
    // A name that matches nothing counts as Android.
    return has("mac") ? Measure::LOCAL : Measure::ANDROID;
}

} // namespace

void Measure::init(const SystemInfo& system)
{
    OS = systemOf(system.osName);
    const auto [width, height] = OS == LOCAL ? previewScreen : system.screen;
    // The shorter side becomes the width, however the device is held.
    PROJW = std::min(width, height);
    PROJH = std::max(width, height);
    CENTERX = PROJW / 2;
    CENTERY = PROJH / 2;
    // The root of the ratio of areas: 960 x 1708 has four times the design screen's pixels, so the
    // factor is 2.
    FR = std::sqrt(PROJW * PROJH / (designScreen.width * designScreen.height));
    trace(concat("FR ", numberText(FR), ", PROJW ", numberText(PROJW), ", PROJH ", numberText(PROJH)));
}

} // namespace tindrel
