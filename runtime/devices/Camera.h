#pragma once

#include "runtime/core/Owner.h"
#include "runtime/display/Picture.h"

#include <string>

namespace tindrel {

struct CameraMode {
    std::string name;
    PixelSize size;
};

enum class CameraPosition { Back, Front };

struct CameraInfo {
    std::string id;
    CameraPosition position = CameraPosition::Back;
    std::vector<CameraMode> cameraModes;
    std::vector<CameraMode> previewModes;
};

/// The modes to connect with. For a mode that it does not offer, a camera takes one near it.
struct CameraRequest {
    CameraMode previewMode;
    CameraMode cameraMode;
};

enum class FocusMode { Auto, Continuous };

/// A connected camera. Destroying it puts its torch out and releases it; not from within its own frame
/// callback, though.
class Camera {
public:
    virtual ~Camera() = default;

    /// Each new preview frame, opaque and as a phone's sensor lies: a quarter turn clockwise brings it
    /// upright. No frames are read before this is called, and their size may change at any time.
    virtual void onFrame(Callback<const Picture&> callback) = 0;
    /// Once, as an event of its own, when a camera that has connected turns out not to work: one that
    /// another program films with may refuse only as it starts. No frames come after that. The base is for a
    /// camera that cannot fail once connected, and never calls back.
    virtual void onFailure(const Callback<>& /*callback*/) {}

    [[nodiscard]] virtual bool hasTorch() = 0;
    virtual void setTorch(bool on) = 0;

    [[nodiscard]] virtual bool supports(FocusMode mode) = 0;
    virtual void setFocusMode(FocusMode mode) = 0;
    /// In the frame's own coordinates, 0 to 1.
    virtual void setFocusPoint(Point point) = 0;
};

class CameraService {
public:
    virtual ~CameraService() = default;

    [[nodiscard]] virtual std::vector<CameraInfo> cameras() { return {}; }

    /// Null when the camera refuses.
    [[nodiscard]] virtual std::unique_ptr<Camera> connect(const CameraInfo& /*camera*/,
                                                          const CameraRequest& /*request*/)
    {
        return nullptr;
    }
};

} // namespace tindrel
