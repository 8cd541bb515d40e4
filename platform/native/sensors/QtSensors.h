#pragma once

#include "platform/native/sensors/Accelerometer.h"
#include "runtime/devices/Sensors.h"

#include <QCompass>

namespace tindrel::native {

/// Null unless Qt has one with hardware behind it.
std::unique_ptr<Accelerometer> findQtAccelerometer();

class SystemCompass final : public HeadingSensor {
public:
    bool available() override;

private:
    void start() override;
    void stop() override;
    void report();

    /// Empty until one has been found.
    std::unique_ptr<QCompass> compass_;
};

} // namespace tindrel::native
