#pragma once

#include "platform/simulated/Hardware.h"

namespace tindrel::sim {

/// A front camera and a back camera, each of up to five megapixels, at thirty frames a second.
class SimulatedCameras final : public CameraService {
public:
    explicit SimulatedCameras(Hardware& hardware) : hardware_(hardware) {}

    std::vector<CameraInfo> cameras() override;
    std::unique_ptr<Camera> connect(const CameraInfo& camera, const CameraRequest& request) override;

private:
    Hardware& hardware_;
};

} // namespace tindrel::sim
