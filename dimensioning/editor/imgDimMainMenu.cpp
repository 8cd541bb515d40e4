/*
 * Lays out a bar of square buttons with equal gaps and turns a tap on one into an event that
 * carries its name.
 */
#include "dimensioning/editor/imgDimMainMenu.h"

#include "graphics/Signs.h"
#include "graphics/SimpleGraphics.h"
#include "shell/G.h"
#include "shell/MyEvents/MyEvents.h"

namespace tindrel {

imgDimMainMenu::imgDimMainMenu(std::initializer_list<std::string_view> icons, Color color)
{
    const double side = G::header3Height;
    const auto count = static_cast<double>(icons.size());
    // There is one more gap than there are icons, as both ends get one. With a PROJW of 640 and a
    // side of 80, seven icons leave gaps of 10 and start at 10, 100 and so on to 550, while a
    // single icon starts at 280.
    const double gap = (G::M.PROJW - count * side) / (count + 1);
    add(drawRectangle(0, 0, G::M.PROJW, side, color));

    for (double x = gap; const std::string_view icon : icons) {
        auto& button = add(customSign({.r = side / 2,
                                       .what = icon,
                                       .linewidth = G::SIZE(2),
                                       .linecolor = noColor,
                                       .backcolor = noColor,
                                       .forecolor = 0xFFFFFF,
                                       .center = false}));
        button.setName(std::string{icon});
        button.setX(x);
        onTap(button, [this, &button] {
            dispatch(HeaderMenuEvents{.type = HeaderMenuEvents::ICON_PRESSED, .iconWhat = button.name()});
        });
        x += side + gap;
    }
    setCached(true);
}

} // namespace tindrel
