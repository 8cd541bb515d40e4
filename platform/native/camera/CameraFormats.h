#pragma once

#include "runtime/devices/Camera.h"

#include <QCameraDevice>

namespace tindrel::native {

/// `alone`: it is the only camera, and so has to serve as the back one.
CameraInfo describe(const QCameraDevice& device, bool alone);

/// The format whose size is nearest to the mode's, and of those the fastest. Null when there is none.
QCameraFormat formatFor(const QCameraDevice& device, const CameraMode& mode);

} // namespace tindrel::native
