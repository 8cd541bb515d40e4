/*
 * Works out where dashes lie and appends them to the caller's path. On a straight line both ends
 * of a dash are computed directly. Curves and ellipses are cut into short chords instead, and the
 * length run so far decides which chords are drawn.
 */
#include "graphics/svg/dotted.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tindrel::dotted {
namespace {

constexpr int chordsPerEllipse = 360;
constexpr int chordsPerCurve = 200;

/// A line of more dashes than this looks solid anyway.
constexpr double mostDashes = 10'000;

Point getLinearValue(double t, Point start, Point end)
{
    return start + (end - start) * std::clamp(t, 0.0, 1.0);
}

Point getCubicValue(double t, Point start, Point cp1, Point cp2, Point end)
{
    const double u = 1 - t;
    return start * (u * u * u) + cp1 * (3 * u * u * t) + cp2 * (3 * u * t * t) + end * (t * t * t);
}

/// Cuts a curve, which gives its points for 0 to 1, into chords and draws those that end within a dash.
template <typename Curve>
void drawChords(Path& g, int chords, double dashLength, Curve pointAt)
{
    Point previous = pointAt(0.0);
    double length = 0;
    bool penDown = false;
    for (int chord = 1; chord <= chords; ++chord) {
        const Point point = pointAt(static_cast<double>(chord) / chords);
        length += distance(previous, point);
        // With dashes of 10, a chord ending at length 25 gives 2.5, remainder 0.5, and is drawn;
        // one ending at 15 gives 1.5 and falls in a gap.
        const bool withinDash = std::fmod(length / dashLength, 2) < 1;
        // A chord that follows a drawn one continues its line, so that a dash is one joined
        // stroke.
        if (withinDash)
            (penDown ? g : g.moveTo(previous)).lineTo(point);
        penDown = withinDash;
        previous = point;
    }
}

} // namespace

void drawLine(Path& g, Point start, Point end, double dashLength)
{
    const double steps = distance(start, end) / dashLength;
    // A line no longer than one dash, even of no length, is drawn whole. The upper limit keeps the
    // loop below to 10,000 dashes.
    if (steps <= 1 || steps > 2 * mostDashes) {
        g.moveTo(start).lineTo(end);
        return;
    }
    // With 4.5 steps the last dash runs from 4 to 5, and getLinearValue clamps its end to the
    // line's end.
    for (int step = 0; step < steps; step += 2)
        g.moveTo(getLinearValue(step / steps, start, end))
            .lineTo(getLinearValue((step + 1) / steps, start, end));
}

void drawCubicCurve(Path& g, Point start, Point cp1, Point cp2, Point end, double dashLength)
{
    drawChords(g, chordsPerCurve, dashLength,
               [&](double t) { return getCubicValue(t, start, cp1, cp2, end); });
}

void drawCircle(Path& g, Point center, double radius, double dashLength)
{
    if (2 * std::numbers::pi * radius <= dashLength)
        g.add(Path::circle(center, radius));
    else
        drawEllipse(g, center, {radius, radius}, dashLength);
}

void drawEllipse(Path& g, Point center, Point radii, double dashLength)
{
    drawChords(g, chordsPerEllipse, dashLength, [&](double t) {
        // The angle advances evenly but the chords of a flat ellipse differ in length, so
        // drawChords measures each one.
        const Point direction = polar(1, 360 * t);
        return center + Point{direction.x * radii.x, direction.y * radii.y};
    });
}

} // namespace tindrel::dotted
