#include "instruments/sensors/Protractor.h"

#include "graphics/QVFonts/BOX.h"
#include "instruments/Readings.h"
#include "runtime/display/Shape.h"
#include "shell/G.h"

namespace tindrel {
namespace {

constexpr Color ringColor = 0xCCCCCC;
constexpr int rightAngle = 90;
constexpr int labelStep = 10;

/// The point at that many degrees below the horizontal.
Point onRing(double radius, double dip)
{
    return polar(radius, 180 - dip);
}

double tickLength(int degrees)
{
    return G::SIZE(degrees % labelStep == 0 ? 24 : 18);
}

} // namespace

Protractor::Protractor(double outerRadius, double ringWidth)
    : outer_(outerRadius), inner_(outerRadius - ringWidth)
{
    addRing();
    // The lower half and the upper one. Both number the horizontal, which so stands out a little.
    for (const int half : {1, -1}) {
        for (int angle = 0; angle < rightAngle; angle += labelStep) {
            addLabel(angle, half * angle, outer_, -1);
            addLabel(rightAngle - angle, half * angle, inner_, 1);
        }
    }
    addTicks();
    setCached(true);
}

/// A corner at every degree is as round as a screen can show.
void Protractor::addRing()
{
    std::vector<Point> outline;
    for (int dip = -rightAngle; dip <= rightAngle; ++dip)
        outline.push_back(onRing(outer_, dip));
    for (int dip = rightAngle; dip >= -rightAngle; --dip)
        outline.push_back(onRing(inner_, dip));
    add<Shape>().fill(Path::polygon(outline), {ringColor});
}

void Protractor::addTicks()
{
    Path ticks;
    for (int dip = 1 - rightAngle; dip < rightAngle; ++dip) {
        ticks.moveTo(onRing(outer_, dip)).lineTo(onRing(outer_ - tickLength(dip), dip));
        ticks.moveTo(onRing(inner_, dip)).lineTo(onRing(inner_ + tickLength(dip), dip));
    }
    add<Shape>().stroke(ticks, {.width = G::SIZE(1), .cap = LineCap::Flat});
}

void Protractor::addLabel(int number, int dip, double edge, double direction)
{
    auto& label = add(BOX::classicTextDynamic({.txt = std::to_string(number), .Siz = G::SIZE(14)}));
    const double radius = edge + direction * (tickLength(dip) + label.height() / 2);
    placeTurned(label, onRing(radius, dip), rightAngle - dip);
}

} // namespace tindrel
