/*
 * Switches a camera's torch by tap and shows its state as one of two icons at the same spot. No
 * flag is kept: the visible icon is the state, which the next tap reads and turns round.
 */
#include "instruments/camera/FlashSwitch.h"

#include "graphics/Signs.h"
#include "shell/G.h"

namespace tindrel {

FlashSwitch::FlashSwitch(CameraConnection& camera)
{
    onTap(*this, [this, &camera] {
        // While the off icon shows, a tap means on; this has to be read before show() swaps the
        // icons.
        const bool on = fl1.visible();
        camera.setFlash(on ? CameraConnection::Flash::On : CameraConnection::Flash::Off);
        show(on);
    });
    show(false);

    // A white icon would vanish in a bright picture.
    setFilter(Glow{.alpha = 0.6, .blur = G::SIZE(4), .quality = 2});
}

Container& FlashSwitch::addIcon(std::string_view glyph)
{
    constexpr Color white = 0xFFFFFF;
    auto& icon = add(customSign({.r = G::SIZE(24),
                                 .what = glyph,
                                 .linewidth = G::SIZE(2),
                                 .linecolor = white,
                                 .backcolor = noColor,
                                 .forecolor = white}));
    icon.setName(std::string(glyph));
    return icon;
}

void FlashSwitch::show(bool flashison)
{
    fl1.setVisible(!flashison);
    fl2.setVisible(flashison);
}

} // namespace tindrel
