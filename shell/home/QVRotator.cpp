/*
 * Draws a bar with a logo and shows one sentence of a fixed list at a time, in an endless round. A
 * timer starts `swaptext`, which fades the sentence out; the fade's end calls `afterClear`, which
 * picks the next index and then has `addTitlic` slide the new sentence in. `titlic` points to the
 * field on show, so the old field has to be removed before `addTitlic` overwrites the pointer.
 */
#include "shell/home/QVRotator.h"

#include "graphics/QVFonts/BOX.h"
#include "graphics/Shadows.h"
#include "graphics/SimpleGraphics.h"
#include "runtime/animation/Tween.h"
#include "runtime/devices/Devices.h"
#include "runtime/display/Bitmap.h"
#include "runtime/files/PictureFiles.h"
#include "shell/BuildSettings.h"
#include "shell/Utils/Utilities.h"

namespace tindrel {
namespace {

constexpr std::string_view LogoImage = "app:/brand/logo.png";

constexpr std::array texts{
    "This application is provided to you by Plorvex Application",
    "A powerful and easy to use project management, job organizer ...",
    "... and time-tracking app for contractors and specialty trades.",
    "Now it's super easy to manage jobs, organize tasks, schedule employees,...",
    "... and track costs right from your smart phone or tablet.",
};

} // namespace

QVRotator::QVRotator()
{
    add(drawRectangle(0, 0, G::M.PROJW, G::header3Height, G::mainColor)).setFilter(barShadow(upwards));
    const double side = G::header3Height - G::SIZE(4);
    add<Bitmap>(readPicture(LogoImage)).stretchTo({G::SIZE(2), G::SIZE(2), side, side});

    onTap(*this, [] { devices().browser->open(BuildSettings::bannerUrl); });
    // A round takes about 2 seconds (fade, 50 ms pause, slide), so it is over well before the next
    // tick.
    every(8s, [this] { swaptext(); });
    addTitlic();
}

void QVRotator::swaptext()
{
    tween(*this, *titlic, Property::Alpha, 0,
          {.duration = 1s, .ease = Ease::CircOut, .then = [this] { afterClear(); }});
}

void QVRotator::afterClear()
{
    // Wraps at the end of the list: with five sentences, index 4 is followed by 0.
    current = (current + 1) % texts.size();
    // The field is removed from a later timer call, not from inside the callback of the tween that
    // was fading it.
    after(50ms, [this] {
        remove(*titlic);
        addTitlic();
    });
}

void QVRotator::addTitlic()
{
    titlic = &add(QVFontsSimple::BOX::classicTextMultiLine({.txt = texts[current],
                                                            .w = G::M.PROJW - G::header3Height,
                                                            .Siz = G::SIZE(22),
                                                            .Col = 0xFFFFFF,
                                                            .Ali = Align::Center}));
    // Starts just past the right edge. It comes to rest at `header3Height`, right of the square
    // logo, and its width is cut by the same amount so that it ends at the screen's edge.
    makePosition(*titlic, G::M.PROJW, (G::header3Height - titlic->height()) / 2);
    tween(*this, *titlic, Property::X, G::header3Height, {.duration = 1s, .ease = Ease::CircOut});
}

} // namespace tindrel
