/*
 * Creates all five bars at the start and swaps them by sliding. The main bar begins in view and
 * the others wait hidden just below the screen; show() moves one out and another in at the same
 * time, and shown_ records which is in view.
 */
#include "dimensioning/editor/ToolBars.h"

#include "dimensioning/editor/imgDimMainMenu.h"
#include "runtime/animation/Tween.h"
#include "shell/G.h"
#include "shell/MyEvents/MyEvents.h"

namespace tindrel {
namespace {

constexpr auto switchTime = 400ms;

} // namespace

ToolBars::ToolBars()
{
    addBar(Mode::Idle, {"lineTool", "angleTool", "textTool", "zoomTool", "rotate", "titleTool", "checkTool"});
    addBar(Mode::Line, {"textMetricsLine", "capStyle", "rainbowLine", "lineWidthLine", "textSizeLine",
                        "trashcanLine", "lineToolCheck"});
    addBar(Mode::Angle, {"textMetricsAngle", "rainbowAngle", "lineWidthAngle", "textSizeAngle",
                         "trashcanAngle", "angleToolCheck"});
    addBar(Mode::Text,
           {"textToolText", "rainbowText", "textSizeText", "lineWidthText", "trashcanText", "textToolCheck"});
    addBar(Mode::Zoom, {"zoomToolCheck"});
}

void ToolBars::addBar(Mode mode, std::initializer_list<std::string_view> icons)
{
    const bool isMain = mode == Mode::Idle;
    auto& bar = add<imgDimMainMenu>(icons, isMain ? G::mainColor : G::mainColorDark);
    bar.setY(isMain ? G::M.PROJH - G::header3Height : G::M.PROJH);
    bar.setVisible(isMain);
    listen(bar, HeaderMenuEvents::ICON_PRESSED, [this](const HeaderMenuEvents& event) { dispatch(event); });
    // The pointer does not own the bar, which is a child of this container.
    bars_[mode] = &bar;
}

void ToolBars::show(Mode mode)
{
    // Without this, the same bar would be both going and coming, and would get two opposing
    // slides.
    if (mode == shown_)
        return;

    DisplayObject& going = *bars_.at(shown_);
    DisplayObject& coming = *bars_.at(mode);
    // Set at once rather than after the slide, so a further call starts from the bar that is
    // coming in.
    shown_ = mode;
    coming.setVisible(true);
    tween(*this, going, Property::Y, G::M.PROJH,
          {.duration = switchTime, .then = [&going] { going.setVisible(false); }});
    tween(*this, coming, Property::Y, G::M.PROJH - G::header3Height, {.duration = switchTime});
}

} // namespace tindrel
