#pragma once

#include "instruments/camera/getVideo.h"
#include "shell/home/ToolScreen.h"

namespace tindrel {

/// What picture align and the magnifier share: the camera's picture under the header, which focuses where
/// it is tapped, and the switch of the torch.
class PreviewScreen : public ToolScreen {
protected:
    /// The camera has this long to start before a screen sets its picture up.
    static constexpr Milliseconds setUpDelay = 500ms;

    explicit PreviewScreen(long long pixelLimit);

    /// Runs the set-up once the camera has had time to start, and closes the screen when the camera fails.
    /// Without a camera the closing falls due at that same moment, and comes after the set-up: picture align
    /// looks for the motion sensor there, and a missing one is reported.
    void setUpOnceStarted(Action setUp);

    /// The area below the header.
    static Rect view();
    void addFlashSwitch(double centerX);

    getVideo& video;
};

} // namespace tindrel
