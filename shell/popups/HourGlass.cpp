/*
 * Draws the spinner and the overlay that turns it. `Main::showHourGlass` switches visibility and
 * timer together, so the timer does not run on behind a hidden overlay.
 */
#include "shell/popups/HourGlass.h"

#include "graphics/SimpleGraphics.h"
#include "runtime/display/Bitmap.h"
#include "runtime/files/PictureFiles.h"
#include "shell/G.h"
#include "shell/Main.h"
#include "shell/QV.h"
#include "shell/Utils/Utilities.h"

namespace tindrel {
namespace {

constexpr std::string_view LoopingImage = "app:/brand/spinner.png";

} // namespace

looping::looping()
{
    const double side = G::SIZE(128);
    // Shifted by half its side, so that turning the container spins the picture about its middle.
    add<Bitmap>(readPicture(LoopingImage)).stretchTo({-side / 2, -side / 2, side, side});
}

HourGlass::HourGlass()
{
    add(drawRectangle(0, 0, G::M.PROJW, G::M.PROJH, 0x000000, 0.98));
    spinner_ = &makePosition(add<looping>(), G::M.CENTERX, G::M.CENTERY);
}

void HourGlass::startstop(bool turning)
{
    // A second start keeps the running timer instead of adding another. Eight ticks of 45 degrees
    // make a full turn in 4 seconds.
    if (!turning)
        turning_.cancel();
    else if (!turning_.active())
        turning_ = every(500ms, [this] { spinner_->setRotation(spinner_->rotation() + 45); });
}

void Main::showHourGlass(bool shown)
{
    QV::LevelL->setVisible(shown);
    QV::LevelL->startstop(shown);
}

} // namespace tindrel
