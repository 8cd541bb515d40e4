/*
 * Lays a bar, a cursor line and a touch area over each other, and leaves the sliding to Gauge. The
 * constructor draws no marks, so redrawMarks has to follow before the scale shows.
 */
#include "instruments/caliper/Ruler.h"

#include "graphics/SimpleGraphics.h"
#include "instruments/caliper/ScaleMarks.h"
#include "shell/G.h"

namespace tindrel {
namespace {

constexpr std::array barColors{0xB2A300, 0xFFEA00};
constexpr Color cursorColor = 0xFF0000;

} // namespace

Ruler::Ruler(double width, double height) : Gauge({.width = width}, height), length_(height)
{
    buildBar(width);
    shubTop.add(drawLine(0, 0, width, 0, cursorColor, G::SIZE(1)));

    // Nearly transparent and added last, it lies over the bar and takes touches across the whole
    // area.
    auto& blank = add(drawRectangle(0, 0, width, height, 0, 0.01));
    // Registered ahead of the press listener in dragBy, so that the drag can start from where the
    // line has jumped to.
    listen(blank, PointerEvent::PRESS,
           [this](const PointerEvent& press) { slideTo(globalToLocal(press.position).y); });
    dragBy(blank);
}

void Ruler::redrawMarks(Graduation graduation)
{
    marksBottom->draw(mainScale(graduation, length_));
}

void Ruler::buildBar(double right)
{
    const double width = G::SIZE(80);
    shubBottom.setX(right - width);
    shubBottom
        .add(
            drawFullGradientRectangle(0, 0, width, length_, barColors, {1, 1}, GradientDirection::Horizontal))
        .setFilter(DropShadow{.distance = 4, .angle = -90, .alpha = 0.4, .blur = G::SIZE(10), .strength = 2});

    marksBottom = &shubBottom.add<ScaleMarks>(ScaleMarks::Style{
        .tickLengths = {G::SIZE(38), G::SIZE(30), G::SIZE(22), G::SIZE(14)},
        .labelSize = G::SIZE(22),
    });
    // The marks stay the same while the line moves.
    marksBottom->setCached(true);
}

} // namespace tindrel
