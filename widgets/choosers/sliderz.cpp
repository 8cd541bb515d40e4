/*
 * Draws a track with a knob and turns the knob's position into a whole number between min and max.
 * A press starts the drag, each move reports VALUE_CHANGED and the release VALUE_COMPLETED. All
 * reports go through one lambda that corrects the knob, stores the value and raises the event.
 */
#include "widgets/choosers/sliderz.h"

#include "graphics/QVFonts/BOX.h"
#include "graphics/SimpleGraphics.h"
#include "runtime/input/Touches.h"
#include "shell/G.h"
#include "shell/MyEvents/MyEvents.h"
#include "shell/Utils/Utilities.h"

namespace tindrel {

sliderz::sliderz(const Options& options) : value_(options.init)
{
    const double width = options.w.value_or(G::M.PROJW - 2 * G::formMargin);
    const Point knobSize{G::SIZE(64), G::SIZE(36)};
    const double thickness = G::SIZE(4);
    // The path of the knob's centre, half a knob short of either end: with a width of 300 and a
    // knob of 60 it runs from 30 to 270. Its height of 0 keeps the knob on the line.
    const Rect travel{knobSize.x / 2, knobSize.y / 2, width - knobSize.x, 0};

    add(drawRectangleBordered(travel.x, travel.y - thickness / 2, travel.width, thickness, 0xBBBBBB, 0xDDDDDD,
                              G::SIZE(1)));
    // The end labels stand below the knob, which would hide one of them at either end of the track.
    for (const auto& [label, side] : {std::pair{options.l, Align::Left}, {options.r, Align::Right}}) {
        if (!label.empty()) {
            makePosition(add(BOX::classicTextSingleLine(
                             {.txt = label, .w = travel.width, .Siz = G::SIZE(16), .Ali = side})),
                         travel.x, knobSize.y + thickness / 2);
        }
    }

    // Drawn around its own origin, so that the knob's position is its centre.
    auto& knob = add(drawRectangleBordered(-knobSize.x / 2, -knobSize.y / 2, knobSize.x, knobSize.y,
                                           G::mainColor, 0, G::SIZE(1)));
    knob.setName("knob");
    // A start outside the range puts the knob beyond the track's end, but never out of reach.
    const double range = options.max - options.min;
    // When max equals min, avoidZero keeps the division valid.
    const double start = travel.x + travel.width * (options.init - options.min) / avoidZero(range);
    makePosition(knob, std::clamp(start, 0.0, width), travel.y);

    const auto report = [=, this, &knob, min = options.min](SliderzEvents::Type type) {
        // The knob is brought back onto the track before its position is read, which keeps the
        // value within the range. On that track, with min 0 and max 20, a knob at 90 has gone a
        // quarter of the way and gives 5.
        knob.setPosition(travel.nearestTo(knob.position()));
        value_ = roundToInt(min + range * (knob.x() - travel.x) / travel.width);
        dispatch(SliderzEvents{type, value_});
    };
    listen(knob, PointerEvent::PRESS, [&knob, travel] { touches().startDrag(knob, travel); });
    listen(knob, PointerEvent::MOVE, [report] { report(SliderzEvents::VALUE_CHANGED); });
    listen(knob, PointerEvent::RELEASE, [report] { report(SliderzEvents::VALUE_COMPLETED); });
}

} // namespace tindrel
