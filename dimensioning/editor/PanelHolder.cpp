/*
 * Opens a panel by sliding the whole holder up from the bar's top edge by the height of the
 * panel's sheet, and closes it by sliding down past the screen's bottom edge.
 */
#include "dimensioning/editor/PanelHolder.h"

#include "runtime/animation/Tween.h"
#include "shell/G.h"

namespace tindrel {
namespace {

constexpr auto slideTime = 300ms;

} // namespace

void PanelHolder::open(std::string_view name, std::unique_ptr<OptionPanel> panel)
{
    activeOption = name;
    removeAll();
    auto& opened = add(std::move(panel));
    opened.setName(activeOption);
    listen(opened, PanelEvents::CANCELLED, [this] { close(); });
    listen(opened, PanelEvents::CHOSEN, [this](const PanelEvents& event) {
        close();
        dispatch(event);
    });

    const double barTop = G::M.PROJH - G::header3Height;
    setY(barTop);
    setTouchable(true);
    tween(*this, *this, Property::Y, barTop - opened.sheetHeight(), {.duration = slideTime});
}

void PanelHolder::close()
{
    // The name goes at once, but the panel stays until the slide ends, so it is not destroyed
    // while its own event is still being handled.
    activeOption.clear();
    setTouchable(false);
    tween(*this, *this, Property::Y, G::M.PROJH, {.duration = slideTime, .then = [this] { removeAll(); }});
}

} // namespace tindrel
