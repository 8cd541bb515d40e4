#include "instruments/caliper/ScaleMarks.h"

#include "graphics/QVFonts/BOX.h"
#include "instruments/Readings.h"
#include "runtime/display/Shape.h"
#include "shell/G.h"

#include <algorithm>

namespace tindrel {
namespace {

/// The font size, or a smaller one where numbers would run into each other: on a fine screen that has not
/// been calibrated yet.
double fittedLabelSize(std::span<const Mark> marks, double size)
{
    // A digit is half as wide as its font size, so this leaves a quarter of the room free.
    constexpr double sizePerRoom = 1.5;
    std::optional<double> previous;
    for (const Mark& mark : marks) {
        if (!mark.label)
            continue;
        const auto digits = static_cast<double>(std::to_string(*mark.label).size());
        if (previous)
            size = std::min(size, sizePerRoom * (mark.offset - *previous) / digits);
        previous = mark.offset;
    }
    return size;
}

} // namespace

ScaleMarks::ScaleMarks(const Style& style) : style_(style)
{
    setTouchable(false);
}

void ScaleMarks::draw(std::span<const Mark> marks)
{
    removeAll();
    const double direction = style_.side == Side::Right ? 1 : -1;
    const double labelSize = fittedLabelSize(marks, style_.labelSize);

    // One path for all, so that no tick is moved to a whole pixel: a vernier lives on the fractions.
    Path ticks;
    for (const Mark& mark : marks) {
        const Point start = style_.zero + Point{0, mark.offset};
        const double length = style_.tickLengths[static_cast<std::size_t>(mark.size)];
        ticks.moveTo(start).lineTo(start + Point{direction * length, 0});
        if (mark.label)
            addLabel(*mark.label, start.y, labelSize);
    }
    add<Shape>().stroke(ticks, {.width = G::SIZE(1), .cap = LineCap::Flat});
}

void ScaleMarks::addLabel(int number, double y, double size)
{
    auto& label = add(BOX::classicTextDynamic({.txt = std::to_string(number), .Siz = size}));
    const Rect box = label.bounds();
    const double gap = style_.tickLengths.front() - G::SIZE(2);
    const double left = style_.zero.x + (style_.side == Side::Right ? gap : -gap - box.height);
    placeSideways(label, {left, y - box.width / 2});
}

} // namespace tindrel
