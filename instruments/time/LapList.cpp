#include "instruments/time/LapList.h"

#include "graphics/QVFonts/BOX.h"
#include "graphics/SimpleGraphics.h"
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

Picture renderMark()
{
    const double radius = G::SIZE(20);
    const int side = toInt(2 * radius);
    return snapshot(*drawTimeSign({.glyph = lapSign.glyph, .color = 0x000000}, radius),
                    {.size = {side, side}, .matrix = Matrix{}.translated({radius, radius})});
}

} // namespace

LapList::LapList(double width, double height) : VScroller(width, height), mark_(renderMark())
{
    doScroll();
}

void LapList::addLap(Milliseconds time)
{
    std::string label = formatTime(time);
    if (!lapTimes.empty())
        label += concat("  (+", formatTime(time - lapTimes.back()), ")");
    if (lapTimes.size() % rowsPerGroup == 0)
        group_ = &CONTENTS.add<Container>();
    lapTimes.push_back(time);

    auto row = rowFor(label);
    row->setY(scmy);
    scmy += group_->add(std::move(row)).height();
    reScroll();
}

void LapList::clear()
{
    lapTimes.clear();
    scmy = 0;
    clearContents();
}

std::unique_ptr<Container> LapList::rowFor(std::string_view label) const
{
    auto row = std::make_unique<Container>();
    auto& mark = makePosition(row->add<Bitmap>(mark_), G::formMargin, 0);
    auto& text = row->add(BOX::classicTextSingleLine({.txt = label, .Siz = G::SIZE(26)}));
    text.setX(G::formMargin + mark.width() + G::SIZE(5));

    // The panel's background ends with its first screenful; further down a finger needs this to hold on to.
    row->add(drawRectangle(0, 0, G::M.PROJW, std::max(mark.height(), text.height()) + G::SIZE(10), 0, 0));
    return row;
}

} // namespace tindrel
