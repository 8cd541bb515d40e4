#pragma once

#include "platform/native/sensors/Accelerometer.h"
#include "runtime/devices/Sensors.h"

#include <optional>

namespace tindrel::native {

/// The elevations of the phone's long and short axes above the horizon. Unlike angles that are turned one
/// after the other, they stay steady while the phone stands upright.
MotionUpdate tiltOf(const Acceleration& gravity);

/// Tells how the phone lies from the direction of gravity.
class GravityMotion final : public MotionSensor {
public:
    using Finder = std::function<std::unique_ptr<Accelerometer>()>;

    explicit GravityMotion(Finder find) : find_(std::move(find)) {}

    bool available() override;

private:
    void start() override;
    void stop() override;
    void take(const Acceleration& reading);

    Finder find_;
    std::unique_ptr<Accelerometer> accelerometer_;
    std::optional<Acceleration> gravity_;
};

} // namespace tindrel::native
