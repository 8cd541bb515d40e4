#pragma once

#include "runtime/devices/Camera.h"

#include <QString>

namespace tindrel::native {

/// Qt's cameras, with the kernel's flash LED for a torch. Many phones have an LED that works beside a camera
/// that Qt cannot see: they get a back camera that has a torch, but no modes and no frames.
class SystemCameras final : public CameraService {
public:
    explicit SystemCameras(QString sysfs) : sysfs_(std::move(sysfs)) {}

    std::vector<CameraInfo> cameras() override;
    std::unique_ptr<Camera> connect(const CameraInfo& camera, const CameraRequest& request) override;

private:
    QString sysfs_;
};

} // namespace tindrel::native
