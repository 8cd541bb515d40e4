/*
 * Connects a back camera and drives its torch. A subclass's constructor calls connectBackCamera,
 * which keeps the camera in `_device`; setFlash and onFailure then work on that pointer and take
 * null as no camera. Leaving the stage resets it.
 */
#include "instruments/camera/CameraConnection.h"

#include "runtime/core/Trace.h"
#include "runtime/devices/Devices.h"

namespace tindrel {
namespace {

constexpr auto blinkInterval = 500ms;

long long pixelCount(const CameraMode& mode)
{
    return static_cast<long long>(mode.size.width) * mode.size.height;
}

} // namespace

CameraMode largestModeBelow(std::span<const CameraMode> modes, long long pixelLimit)
{
    CameraMode largest;
    for (const CameraMode& mode : modes) {
        // `largest` starts with no pixels, and both comparisons are strict: a mode of exactly the
        // limit is refused, and a later equal does not replace an earlier one.
        if (pixelCount(mode) > pixelCount(largest) && pixelCount(mode) < pixelLimit)
            largest = mode;
    }
    return largest;
}

void CameraConnection::setFlash(Flash what)
{
    // Also for a steady light or none: a blink timer left running would go on flipping the torch.
    fTimer.cancel();
    if (!_device)
        return;

    if (!_device->hasTorch()) {
        if (what != Flash::Off)
            trace("Torch not supported");
        return;
    }
    if (what == Flash::Blinking)
        fTimer = every(blinkInterval, [this, lit = false]() mutable { _device->setTorch(lit = !lit); });
    else
        _device->setTorch(what == Flash::On);
}

void CameraConnection::onFailure(const Callback<>& failed)
{
    if (_device)
        _device->onFailure(failed);
    else
        failed();
}

std::optional<CameraRequest>
CameraConnection::connectBackCamera(const std::function<CameraRequest(const CameraInfo&)>& requestFor)
{
    for (const CameraInfo& camera : devices().cameras->cameras()) {
        if (camera.position != CameraPosition::Back)
            continue;
        CameraRequest request = requestFor(camera);
        // A failed connection leaves `_device` null, and the loop goes on to the next back camera
        // with a request made for that one.
        _device = devices().cameras->connect(camera, request);
        if (_device)
            return request;
        trace("failed to connect");
    }
    return std::nullopt;
}

/// At once, not in the destructor: the next screen may ask for the camera within this very event.
void CameraConnection::clearAll()
{
    _device.reset();
}

getVideoNoVideo::getVideoNoVideo()
{
    connectBackCamera([](const CameraInfo&) {
        constexpr PixelSize size{640, 480};
        return CameraRequest{.previewMode = {"custom", size}, .cameraMode = {"preset:640x480", size}};
    });
}

} // namespace tindrel
