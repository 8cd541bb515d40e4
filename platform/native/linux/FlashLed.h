#pragma once

#include "platform/native/linux/Sysfs.h"

namespace tindrel::native {

/// The LED beside a phone's camera, which the kernel shows as a device of its own.
class FlashLed {
public:
    static std::optional<FlashLed> find(const QString& sysfs);

    void light(bool on) const;

private:
    FlashLed(SysfsDevice device, int fullBrightness);

    SysfsDevice device_;
    int fullBrightness_;
};

} // namespace tindrel::native
