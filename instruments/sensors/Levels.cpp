/*
 * Turns angles into bubble positions, linearly up to a steepest angle and no further.
 */
#include "instruments/sensors/Levels.h"

#include "instruments/Artwork.h"

#include <algorithm>

namespace tindrel {
namespace {

constexpr double steepestAngle = 30;
/// How far the bubbles have gone at that angle.
constexpr double vialTravel = 650;
constexpr double dishTravel = 360;

double bubbleOffset(double angle, double travel)
{
    // In a vial 15 degrees gives 325, while 45 counts as 30 and gives 650.
    return std::clamp(angle, -steepestAngle, steepestAngle) * travel / steepestAngle;
}

/// Gives the bubble.
Container& assemble(Container& level, const Artwork& liquid, const Artwork& air, const Artwork& glass)
{
    // Added from back to front, so that the glass is drawn over the bubble.
    level.add(drawCentredArtwork(liquid));
    auto& bubble = level.add<Container>();
    bubble.add(drawCentredArtwork(air));
    bubble.setName("mehur");
    level.add(drawCentredArtwork(glass));
    return bubble;
}

} // namespace

levelHV::levelHV() : mehur(assemble(*this, Libela0, Libela1, Libela2)) {}

void levelHV::setPos(double angle)
{
    mehur.setX(bubbleOffset(angle, vialTravel));
}

levelC::levelC() : mehur(assemble(*this, LibelaC0, LibelaC1, LibelaC2)) {}

void levelC::setPos(double x, double y)
{
    const Point offset{bubbleOffset(x, dishTravel), bubbleOffset(y, dishTravel)};
    // Pulls an offset beyond the ring back onto it: 30 and 30 degrees give (360, 360), of length
    // 509, which becomes about (255, 255). Within the ring the factor is 1, and the lower bound
    // also avoids a division by zero when both angles are 0.
    mehur.setPosition(offset * (dishTravel / std::max(offset.length(), dishTravel)));
}

} // namespace tindrel
