/*
 * Shows a short text in a soft-edged box on the top level, and has that level's own timer clear
 * it.
 */
#include "shell/popups/Toast.h"

#include "graphics/QVFonts/BOX.h"
#include "graphics/SimpleGraphics.h"
#include "shell/G.h"
#include "shell/Main.h"
#include "shell/QV.h"
#include "shell/Utils/Utilities.h"

namespace tindrel {

Toast::Toast(std::string_view text)
{
    const Point center{G::M.CENTERX, 0.7 * G::M.PROJH};
    auto& lines = add(BOX::classicTextMultiLine(
        {.txt = text, .w = 0.7 * G::M.PROJW, .Siz = G::SIZE(32), .Col = 0xFFFFFF, .Ali = Align::Center}));
    // The text and the box are centred on the same point, 70 percent of the way down.
    lines.setPosition(center - Point{lines.width(), lines.textHeight()} * 0.5);

    const Point size{0.72 * G::M.PROJW, lines.textHeight() + G::SIZE(60)};
    // Made after the text, whose height it needs, but inserted at index 0 so that it lies behind.
    auto& box = addAt(0, drawRoundedRectangle(0, 0, size.x, size.y, G::mainColorDark, G::SIZE(16)));
    box.setPosition(center - size * 0.5);
    box.setFilter(Blur{.blur = G::SIZE(6), .quality = 3});
    setTouchable(false);
}

void Main::Toasting(std::string_view text, double seconds)
{
    QV::LevelTop->add<Toast>(text);
    // Converted to whole milliseconds: 2.5 seconds become 2500.
    QV::LevelTop->after(Milliseconds{roundToInt(seconds * 1000)}, clearToast);
}

void Main::clearToast()
{
    cleanUp(QV::LevelTop);
}

} // namespace tindrel
