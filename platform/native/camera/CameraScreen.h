#pragma once

#include "runtime/devices/Camera.h"
#include "runtime/devices/Pickers.h"

namespace tindrel::native {

/// Takes a photo in a viewfinder of our own, since Linux has no camera screen to ask.
class CameraScreen final : public PictureSource {
public:
    /// A camera that has sent no frame after `patience` has failed.
    explicit CameraScreen(CameraService& cameras, Milliseconds patience = 10s);
    ~CameraScreen() override;

    bool available() override;
    void pick(const Callback<const PickAnswer&>& answer) override;

private:
    class Shooting;

    CameraService& cameras_;
    Milliseconds patience_;
    std::unique_ptr<Shooting> shooting_;
};

} // namespace tindrel::native
