/*
 * Lays a cross over the camera's picture and turns it with the motion sensor. All of it is built
 * in setUp, which waits for the camera's start-up delay.
 */
#include "instruments/camera/PictureAlignSimple.h"

#include "instruments/camera/HorVerCross.h"
#include "instruments/sensors/SensorFeeds.h"
#include "shell/services/Analytics.h"

namespace tindrel {
namespace {

/// Just admits 640 x 480.
constexpr long long pixelLimit = 308'000;

} // namespace

PictureAlignSimple::PictureAlignSimple() : PreviewScreen(pixelLimit)
{
    Analytics::pageOpen("karvo picture_align");
    setUpOnceStarted([this] { setUp(); });
}

void PictureAlignSimple::setUp()
{
    video.cover(view());
    auto& cross = CONTENTS.add<HorVerCross>(view().width, view().height);
    cross.setName("cross");
    cross.setPosition(view().center());
    addFlashSwitch(G::M.CENTERX);
    // The minus turns the cross against the phone, which cancels the phone's own turn.
    followMotion(*this, [&cross](Tilt tilt) { cross.setRotation(-fold(tilt.pitch)); });
}

} // namespace tindrel
