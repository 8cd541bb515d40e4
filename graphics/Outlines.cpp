/*
 * Turns text into geometry: point lists into points and polygons, and path data into a path. The
 * commands of path data are followed one at a time, and two things are carried from each to the
 * next: the current point, and whether the last command drew a cubic curve. Relative commands and
 * smooth curves depend on that state, so the commands have to be taken in their order.
 */
#include "graphics/Outlines.h"

#include "runtime/core/Trace.h"
#include "shell/Utils/Numbers.h"
#include "shell/Utils/PathData.h"
#include "shell/Utils/Texts.h"

namespace tindrel {
namespace {

/// The first control point of a curve that goes on smoothly from the one that the last command drew, if any.
Point mirroredControl(const Path& path, Point current, bool afterCurve)
{
    // With the current point at (10, 10) and the last control point at (8, 6), the mirrored one is
    // (12, 14).
    return afterCurve ? current * 2 - path.segments().back().control2 : current;
}

/// Adds the command's segment to the path, and gives the current point after it.
Point follow(const pathCommand& command, Point current, bool afterCurve, ShortCurve shortCurve, Path& path)
{
    const bool relative = command.t >= 'a';
    const char letter = relative ? static_cast<char>(command.t - 'a' + 'A') : command.t;
    // A copy taken before any branch runs, so assigning current among a call's arguments cannot
    // shift the other points, in whatever order they are evaluated.
    const Point origin = relative ? current : Point{};
    const Point smoothControl = mirroredControl(path, current, afterCurve);
    const std::vector<double> numbers = command.numbers();
    const auto point = [&](std::size_t i) { return origin + Point{numbers[2 * i], numbers[2 * i + 1]}; };

    if (letter == 'M' && numbers.size() >= 2)
        path.moveTo(current = point(0));
    else if (letter == 'L' && numbers.size() >= 2)
        path.lineTo(current = point(0));
    else if (letter == 'H' && !numbers.empty())
        path.lineTo(current = {origin.x + numbers[0], current.y});
    else if (letter == 'V' && !numbers.empty())
        path.lineTo(current = {current.x, origin.y + numbers[0]});
    else if (letter == 'C' && numbers.size() >= 6)
        path.cubicTo(point(0), point(1), current = point(2));
    else if (letter == 'S' && numbers.size() >= 4 && shortCurve == ShortCurve::SmoothCubic)
        path.cubicTo(smoothControl, point(0), current = point(1));
    else if (letter == 'S' && numbers.size() >= 4)
        path.quadTo(point(0), current = point(1));
    else if (letter == 'Q' || letter == 'T' || letter == 'A')
        trace(std::string{"have"} + command.t);
    return current;
}

} // namespace

std::vector<Point> pointsFromText(std::string_view points)
{
    std::vector<Point> result;
    for (const std::string_view entry : split(points, ' ')) {
        // An entry such as 3 or 1,2,3 is skipped, while a number that cannot be read counts as 0.
        if (const auto pair = split(entry, ','); pair.size() == 2)
            result.push_back({leadingNumber(pair[0]).value_or(0), leadingNumber(pair[1]).value_or(0)});
    }
    return result;
}

Path polygonFromPoints(std::string_view points)
{
    return Path::polygon(pointsFromText(points));
}

Path pathFromData(std::string_view data, ShortCurve shortCurve)
{
    Path path;
    Point current;
    bool afterCurve = false;
    for (const pathCommand& command : readSVGPath(data)) {
        const std::size_t before = path.segments().size();
        current = follow(command, current, afterCurve, shortCurve, path);
        // A command that added nothing clears the flag, so a smooth curve after it starts from the
        // current point instead of a mirrored control.
        afterCurve = path.segments().size() > before && path.segments().back().verb == Path::Verb::Cubic;
    }
    return path;
}

} // namespace tindrel
