/*
 * Puts the camera's picture into a screen and leaves its framing to the subclass, in the action
 * given to setUpOnceStarted.
 */
#include "instruments/camera/PreviewScreen.h"

#include "instruments/NotSupported.h"
#include "instruments/camera/FlashSwitch.h"

namespace tindrel {

PreviewScreen::PreviewScreen(long long pixelLimit) : video(CONTENTS.add<getVideo>(pixelLimit))
{
    listen(video, GestureEvent::TAP, [this](const GestureEvent& tap) { video.setCameraFocus(tap.position); });
}

void PreviewScreen::setUpOnceStarted(Action setUp)
{
    after(setUpDelay, std::move(setUp));
    // Comes second: without a camera this calls back at once, and the set-up must already be
    // queued.
    video.onFailure({*this, [this] { closeNotSupported(*this); }});
}

Rect PreviewScreen::view()
{
    return {0, G::header1Height, G::M.PROJW, G::M.PROJH - G::header1Height};
}

void PreviewScreen::addFlashSwitch(double centerX)
{
    CONTENTS.add<FlashSwitch>(video).setPosition({centerX, G::M.PROJH - G::SIZE(30)});
}

} // namespace tindrel
