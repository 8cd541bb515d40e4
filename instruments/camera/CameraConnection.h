#pragma once

#include "runtime/devices/Camera.h"
#include "runtime/display/Container.h"

namespace tindrel {

/// The largest mode with fewer pixels than the limit, and the first of equals; one without name or size
/// when there is none.
CameraMode largestModeBelow(std::span<const CameraMode> modes, long long pixelLimit);

/// Holds a back camera for as long as it is on the stage. Without a camera, or without a torch, the
/// commands do nothing.
class CameraConnection : public Container {
public:
    enum class Flash { Off, On, Blinking };

    void setFlash(Flash what);
    /// Whether `setFlash` can light anything.
    [[nodiscard]] bool hasTorch() const { return _device && _device->hasTorch(); }
    /// Calls back once when there is no camera: at once when none has connected, later when the one that did
    /// fails.
    void onFailure(const Callback<>& failed);

protected:
    /// Connects the first back camera that accepts, and gives the request that it accepted.
    std::optional<CameraRequest>
    connectBackCamera(const std::function<CameraRequest(const CameraInfo&)>& requestFor);

    std::unique_ptr<Camera> _device;

private:
    void removedFromStage() override { clearAll(); }
    void clearAll();

    Connection fTimer;
};

/// The torch's camera, of which no frame is ever read.
class getVideoNoVideo : public CameraConnection {
public:
    getVideoNoVideo();
};

} // namespace tindrel
