#pragma once

#include <string_view>

namespace tindrel {

struct SystemInfo;

/// The screen's metrics, in pixels and always in portrait.
struct Measure {
    static constexpr std::string_view IPHONE = "IPHONE";
    static constexpr std::string_view ANDROID = "ANDROID";
    /// The desktop preview, which has a fixed size.
    static constexpr std::string_view LOCAL = "LOCAL";

    void init(const SystemInfo& system);

    double PROJW = 0;
    /// From the end of the splash on, without the banner's band.
    double PROJH = 0;
    /// The full screen's size as a factor of the 480 x 854 design screen's.
    double FR = 1;
    /// The middle of the full screen.
    double CENTERX = 0;
    double CENTERY = 0;
    /// `PROJH` less 100 pixels.
    double VISIBLEH = 0;
    std::string_view OS;
};

} // namespace tindrel
