/*
 * Builds push buttons out of a drawn face and a caption, with two local helpers that fix the
 * colours and the text style. The face is added before the caption, so that the caption lies over
 * it. SmallHollowButton turns its own tap into an event, while the other two attach no handler.
 */
#include "widgets/GraphicElements/Buttons.h"

#include "graphics/QVFonts/BOX.h"
#include "graphics/SimpleGraphics.h"
#include "shell/G.h"
#include "shell/MyEvents/MyEvents.h"
#include "shell/Utils/Utilities.h"

namespace tindrel {
namespace {

NewShape faceOf(ButtonType type, double w, double h, double corners = 0, double outlineWidth = 0)
{
    const auto colors =
        type == ButtonType::G ? std::array{0x009900, 0x003300} : std::array{0xCC0000, 0x660000};
    return drawFullGradientRectangle(0, 0, w, h, colors, {1, 1}, GradientDirection::Vertical, corners, 0,
                                     outlineWidth);
}

NewText captionOf(std::string_view txt, double w)
{
    return BOX::classicTextSingleLine(
        {.txt = txt, .w = w, .Siz = G::SIZE(32), .Col = 0xFFFFFF, .Ali = Align::Center});
}

} // namespace

EmptyButton::EmptyButton(std::string_view txt, double w, double h)
{
    // Almost invisible, this rectangle stretches the button to the full w by h, beyond the letters
    // of the caption.
    add(drawRectangle(0, 0, w, h, 0, 0.01));
    auto& caption = add(BOX::classicTextMultiLine({.txt = txt,
                                                   .w = w,
                                                   .Siz = G::SIZE(24),
                                                   .Col = 0xFFFFFF,
                                                   .Ali = Align::Center,
                                                   .Lead = -G::SIZE(4)}));
    // The caption can wrap, so its height is known only once it is built: with h 60 and a text 40
    // high it starts at 10.
    caption.setY((h - caption.height()) / 2);
}

BigButton::BigButton(std::string_view txt, ButtonType typ, std::optional<double> w)
{
    const double width = w.value_or(G::SIZE(200));
    const double height = G::SIZE(55);
    add(faceOf(typ, width, height, G::SIZE(20), 1));
    auto& caption = add(captionOf(txt, width));
    caption.setY((height - caption.height()) / 2);
}

SmallHollowButton::SmallHollowButton(std::string_view txt, ButtonType typ, int id, std::optional<double> w)
{
    const double width = w.value_or(G::SIZE(200));
    add(faceOf(typ, width, G::SIZE(54)));
    add(captionOf(txt, width)).setY(G::SIZE(3));
    // The id is copied into the handler, which runs long after the constructor has returned.
    onTap(*this, [this, id] { dispatch(ListingsEvents{.type = ListingsEvents::SELECT_PRESSED, .ID = id}); });
}

} // namespace tindrel
