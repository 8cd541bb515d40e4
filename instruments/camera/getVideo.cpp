/*
 * Receives camera frames, turns them upright and scales them to cover a view. The frames' size
 * arrives through setFrameSize and the view through cover, in either order; both end in
 * applyFraming, which does nothing until it has the two. A tap goes the other way, from the stage
 * into the frame's own coordinates.
 */
#include "instruments/camera/getVideo.h"

#include "graphics/SimpleGraphics.h"
#include "runtime/core/Trace.h"
#include "shell/Utils/Texts.h"

#include <algorithm>

namespace tindrel {
namespace {

/// Gives the camera time to start.
constexpr auto focusDelay = 500ms;

void focusIfSupported(Camera& camera, FocusMode mode, std::string_view done, std::string_view refused)
{
    const bool supported = camera.supports(mode);
    if (supported)
        camera.setFocusMode(mode);
    trace(supported ? done : refused);
}

} // namespace

getVideo::getVideo(long long pixelLimit)
{
    const auto request = connectBackCamera([pixelLimit](const CameraInfo& camera) {
        return CameraRequest{.previewMode = largestModeBelow(camera.previewModes, pixelLimit),
                             .cameraMode = largestModeBelow(camera.cameraModes, pixelLimit)};
    });
    if (!request)
        return;

    turned_.setRotation(90);
    setFrameSize(request->previewMode.size);
    blackFrame_ = &turned_.add(drawRectangle(0, 0, frameSize_.width, frameSize_.height, 0));

    _device->onFrame({*this, [this](const Picture& frame) { showFrame(frame); }});
    after(focusDelay, [this] {
        focusIfSupported(*_device, FocusMode::Continuous, "AutoFocus Continous!", "Focus not supported");
    });
}

void getVideo::cover(const Rect& view, double zoom)
{
    framing_ = {view, zoom};
    applyFraming();
}

void getVideo::setCameraFocus(Point stagePoint)
{
    if (!_device)
        return;
    // Undoes position, scale and turn at once. The division then gives fractions of the frame:
    // pixel (320, 120) of 640 x 480 becomes (0.5, 0.25).
    const Point inFrame = turned_.globalToLocal(stagePoint);
    _device->setFocusPoint({inFrame.x / frameSize_.width, inFrame.y / frameSize_.height});
    focusIfSupported(*_device, FocusMode::Auto, "AutoFocus set!", "AutoFocus not supported");
}

void getVideo::showFrame(const Picture& frame)
{
    if (blackFrame_)
        blackFrame_->removeFromParent();
    if (frame.size() != frameSize_) {
        trace(concat("New Device data: ", std::to_string(frame.width()), " x ",
                     std::to_string(frame.height())));
        setFrameSize(frame.size());
    }
    bitmap.setPicture(frame);
}

void getVideo::setFrameSize(PixelSize size)
{
    frameSize_ = size;
    // The quarter turn about the origin puts a 640 x 480 frame at x from -480 to 0; moving it by
    // its height makes it start at 0.
    turned_.setX(size.height);
    applyFraming();
}

void getVideo::applyFraming()
{
    if (!framing_ || frameSize_.width == 0 || frameSize_.height == 0)
        return;
    const auto& [view, zoom] = *framing_;
    const Rect upright = Rect::of({.width = frameSize_.height, .height = frameSize_.width});
    // The larger ratio covers both directions. A 640 x 480 frame stands 480 x 640; in a view of
    // 480 x 800 the ratios are 1 and 1.25, so it becomes 600 x 800 and overhangs by 60 at each
    // side.
    const double odn = std::max(view.width / upright.width, view.height / upright.height);
    setScale(odn * zoom);
    setPosition(view.center() - upright.center() * (odn * zoom));
}

} // namespace tindrel
