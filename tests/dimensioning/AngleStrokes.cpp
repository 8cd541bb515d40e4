/*
 * Makes up the places a finger leaves when it draws an angle in one stroke, together with the
 * degrees that should be read from it. Both generators lay out a start, a corner and an end for
 * many angles, headings and turns, and samplesAlong turns such a way into separate places. One
 * adds typical flaws of a hand, the other runs through a table of arm lengths and spacings. Fixed
 * seeds make the strokes the same on each run, and misreading() measures how far a drawn element
 * is off.
 */
#include "tests/dimensioning/AngleStrokes.h"

#include "dimensioning/elements/ElementGeometry.h"
#include "runtime/core/Arithmetic.h"
#include "shell/Utils/Texts.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <ranges>

namespace tindrel {
namespace {

/// In screen pixels.
constexpr double quickSpacings[]{8, 16, 24, 32, 48};
constexpr double overshoots[]{10, 20};
constexpr double roundingRadius = 20;
constexpr double shaking = 1;
/// Between the samples of the rough strokes.
constexpr double roughSpacing = 16;

/// Of the quick strokes of the table; the arms in pixels of the design screen.
constexpr int tableDegrees[]{30, 45, 60, 75, 90, 105, 120, 135};
constexpr double tableArms[]{40, 70, 140, 300};
constexpr double tableSpacings[]{8, 16, 24, 32, 48, 64};

/// The places of a finger that comes down on the first corner and runs along straight pieces: one every
/// `spacing`, the first of them `first` along, and where it lifts.
std::vector<Point> samplesAlong(const std::vector<Point>& corners, double spacing, double first)
{
    // Needs at least one corner and a spacing above 0, without which the inner loop would not end.
    std::vector<Point> samples{corners.front()};
    double reached = 0;
    // Counted along the whole way, not per piece, so the rhythm runs on across a corner. With two
    // arms of 40, a spacing of 16 and a first of 12, the samples lie at 12, 28, 44, 60 and 76: the
    // corner at 40 is passed over and the next place is 4 beyond it.
    double next = first;
    for (auto from = corners.begin(), to = from + 1; to != corners.end(); from = to++) {
        const double length = distance(*from, *to);
        for (; next <= reached + length; next += spacing)
            samples.push_back(*from + (*to - *from) * ((next - reached) / length));
        reached += length;
    }
    samples.push_back(corners.back());
    return samples;
}

/// The corners of a way that rounds the corner between two arms with a circle of that radius.
std::vector<Point> roundedThrough(Point start, Point corner, Point end, double radius)
{
    constexpr int pieces = 16;
    const double in = directionAngle(start, corner);
    // Folded into -180 to 180, so that going from 270 to 0 is a turn of 90 and not of -270.
    const double turn = std::remainder(directionAngle(corner, end) - in, 360);
    // How far before the corner the circle touches the arm. A turn of 90 with radius 20 gives 20,
    // but a sharp angle of 30 turns by 150 and needs about 75, so the arms must be longer than
    // that.
    const double reach = radius * std::tan(toRadians(std::abs(turn) / 2));
    const Point centre = corner - polar(reach, in) + polar(radius, in + std::copysign(90, turn));
    std::vector<Point> way{start};
    // Both ends count, so 17 places run from the touching point on the first arm to that on the
    // second.
    for (int piece = 0; piece <= pieces; ++piece)
        way.push_back(centre + polar(radius, in - std::copysign(90, turn) + turn * piece / pieces));
    way.push_back(end);
    return way;
}

} // namespace

// The arms are in the units of `corner`, whereas the spacings and flaws are in pixels and are
// multiplied by `pixel`. In quickAngles the arms are in pixels too.
std::vector<AngleStroke> anglesByHand(Point corner, double firstArm, double secondArm, double pixel)
{
    std::mt19937 random(1);
    const auto shake = [&] { return (static_cast<double>(random() % 2001) / 1000 - 1) * shaking * pixel; };
    const double rough = roughSpacing * pixel;

    std::vector<AngleStroke> strokes;
    for (const int degrees : {30, 60, 90, 120}) {
        for (const int heading : {0, 90, 180, 270}) {
            for (const int turn : {1, -1}) {
                const Point start = corner - polar(firstArm, heading);
                const Point end = corner + polar(secondArm, heading + turn * (180 - degrees));
                // Measured from the first arm to the second, so the side matters: with heading 0,
                // an angle of 30 is 330 for a turn of 1 and 30 for a turn of -1. Adding 360 keeps
                // fmod from giving a negative angle.
                const double shown =
                    std::fmod(directionAngle(corner, end) - directionAngle(corner, start) + 360, 360);
                const auto add = [&](const std::string& how, std::vector<Point> way) {
                    strokes.push_back({concat(std::to_string(degrees), "° heading ", std::to_string(heading),
                                              turn > 0 ? " turning right, " : " turning left, ", how),
                                       std::move(way), shown});
                };

                // The first place is chosen so that the corner falls midway between two samples.
                // With an arm of 100 and 16 apart it is 92 mod 16 = 12, which leads to 92 and 108.
                for (const double spacing : quickSpacings) {
                    const double apart = spacing * pixel;
                    add(concat(std::to_string(toInt(spacing)), " px apart"),
                        samplesAlong({start, corner, end}, apart, std::fmod(firstArm - apart / 2, apart)));
                }
                // The finger runs on, comes back to the corner and then follows the second arm.
                for (const double overshoot : overshoots) {
                    add(concat(std::to_string(toInt(overshoot)), " px past the corner"),
                        samplesAlong({start, corner + polar(overshoot * pixel, heading), corner, end}, rough,
                                     rough));
                }
                add("rounded",
                    samplesAlong(roundedThrough(start, corner, end, roundingRadius * pixel), rough, rough));
                std::vector<Point> shaken = samplesAlong({start, corner, end}, rough, rough);
                for (Point& place : shaken)
                    place = place + Point{shake(), shake()};
                add("shaking", std::move(shaken));
            }
        }
    }
    return strokes;
}

std::vector<AngleStroke> quickAngles(Point corner, double pixel, double screenSize)
{
    std::mt19937 random(1);
    // Anywhere within a pixel of where it means to be.
    const auto wander = [&] {
        // Drawn in a statement of its own, since the order of two random() calls among the
        // arguments of polar() is not fixed. The square root spreads the places evenly over the
        // disc; without it they would crowd at the centre.
        const double away = static_cast<double>(random() % 1001) / 1000;
        return polar(std::sqrt(away) * shaking * pixel, static_cast<double>(random() % 360));
    };

    // Whole pixels: an arm of 70 at a size of 0.75 becomes 53.
    const auto onScreen = [screenSize](double length) { return std::round(length * screenSize); };

    std::vector<AngleStroke> strokes;
    for (const int degrees : tableDegrees) {
        for (const int heading : {0, 90, 180, 270}) {
            for (const int turn : {1, -1}) {
                for (const double firstArm : tableArms | std::views::transform(onScreen)) {
                    for (const double secondArm : tableArms | std::views::transform(onScreen)) {
                        for (const double spacing : tableSpacings) {
                            // The shorter arm must span two spacings, so an arm of 40 is left out
                            // from a spacing of 24 on.
                            if (std::min(firstArm, secondArm) < 2 * spacing)
                                continue;
                            const Point start = corner - polar(firstArm * pixel, heading);
                            const Point end =
                                corner + polar(secondArm * pixel, heading + turn * (180 - degrees));
                            for (const bool onCorner : {true, false}) {
                                // For an arm of 40 and a spacing of 16, 8 leads to 24 and 40, the
                                // corner itself, while 0 leads to 32 and 48, either side of it.
                                const double first =
                                    std::fmod(onCorner ? firstArm : firstArm - spacing / 2, spacing);
                                const std::vector<Point> straight =
                                    samplesAlong({start, corner, end}, spacing * pixel, first * pixel);
                                for (const bool wanders : {false, true}) {
                                    std::vector<Point> way = straight;
                                    if (wanders) {
                                        for (Point& place : way)
                                            place = place + wander();
                                    }
                                    // Taken from the ends as they are after wandering, since these
                                    // are what the finger really touched. The corner stays the
                                    // intended one.
                                    const double shown =
                                        std::fmod(directionAngle(corner, way.back()) -
                                                      directionAngle(corner, way.front()) + 360,
                                                  360);
                                    strokes.push_back(
                                        {concat(std::to_string(degrees), "° heading ",
                                                std::to_string(heading),
                                                turn > 0 ? " turning right, arms " : " turning left, arms ",
                                                std::to_string(toInt(firstArm)), " and ",
                                                std::to_string(toInt(secondArm)), ", ",
                                                std::to_string(toInt(spacing)), " px apart",
                                                onCorner ? " with one on the corner" : "",
                                                wanders ? ", wandering" : ""),
                                         std::move(way), shown, spacing, wanders});
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    return strokes;
}

double misreading(const DimensionElement& drawn, const AngleStroke& stroke)
{
    // Without a third point there is no angle to compare, and 360 is worse than any real
    // misreading, which is at most 180. The remainder makes 359 and 1 differ by 2.
    return drawn.hasP3() ? std::abs(std::remainder(arcOf(drawn).sweep - stroke.degrees, 360)) : 360;
}

} // namespace tindrel
