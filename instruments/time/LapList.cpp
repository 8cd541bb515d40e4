/*
 * Adds a row for each lap to a scrolling list, with the lap's time and its distance from the one
 * before. `lapTimes` supplies that distance and also decides when a new group of rows begins.
 */
#include "instruments/time/LapList.h"

#include "graphics/QVFonts/BOX.h"
#include "instruments/time/ClockFace.h"
#include "instruments/time/RunningTime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Snapshot.h"
#include "shell/G.h"
#include "shell/Utils/Utilities.h"

#include <algorithm>

namespace tindrel {
namespace {

constexpr std::size_t rowsPerGroup = 32;

} // namespace

LapList::LapList(double width, double height) : VScroller(width, height)
{
    const double radius = G::SIZE(20);
    const int side = toInt(2 * radius);
    const auto sign = drawTimeSign({.glyph = lapSign.glyph, .color = 0x000000}, radius);
    // The sign is drawn around its origin, so it is moved by its radius to fall inside the square
    // picture.
    mark_ = snapshot(*sign, {.size = {side, side}, .matrix = Matrix{}.translated({radius, radius})});
    markSize_ = sign->width();
    doScroll();
}

void LapList::addLap(Milliseconds time)
{
    std::string label = formatTime(time);
    // Laps at 10 s and 25 s give the second row a +15 s. The first lap has nothing to be compared
    // with.
    if (!lapTimes.empty())
        label += concat("  (+", formatTime(time - lapTimes.back()), ")");
    // Tested before the lap is stored, so groups open at 0, 32 and 64 laps.
    if (lapTimes.size() % rowsPerGroup == 0)
        group_ = &CONTENTS.add<Container>();
    lapTimes.push_back(time);

    addRow(label);
    reScroll();
}

void LapList::clear()
{
    // Emptying this also makes the next `addLap` open a new group, so the old `group_` is not used
    // again.
    lapTimes.clear();
    scmy = 0;
    clearContents();
}

void LapList::addRow(std::string_view label)
{
    makePosition(group_->add<Bitmap>(mark_), G::formMargin, scmy);
    auto& text = group_->add(BOX::classicTextSingleLine({.txt = label, .Siz = G::SIZE(26)}));
    makePosition(text, G::formMargin + markSize_ + G::SIZE(5), scmy);
    scmy += std::max(markSize_, text.height()) + G::SIZE(10);
}

} // namespace tindrel
