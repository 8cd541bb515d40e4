#pragma once

#include "runtime/devices/Devices.h"

namespace tindrel::native {

/// Puts in the devices that this system can have. None is touched until the app first uses it.
void installDevices(Devices& devices);

} // namespace tindrel::native
