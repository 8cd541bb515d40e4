#pragma once

#include "platform/native/sensors/Accelerometer.h"

#include <QString>

#include <memory>

namespace tindrel::native {

/// The accelerometer behind the screen, as the kernel's industrial I/O layer shows it; null without one.
std::unique_ptr<Accelerometer> findIioAccelerometer(const QString& sysfs);

} // namespace tindrel::native
