#include "platform/native/sensors/GravityMotion.h"

#include <cmath>

namespace tindrel::native {
namespace {

/// Gravity is the running average of the readings. With this weight for the newest, it follows within a
/// tenth of a second and leaves the sensor's noise and the hand's tremor behind.
constexpr double newestWeight = 0.2;

} // namespace

MotionUpdate tiltOf(const Acceleration& gravity)
{
    const auto [x, y, z] = gravity;
    return {.pitch = std::atan2(y, std::hypot(x, z)), .roll = std::atan2(-x, std::hypot(y, z))};
}

bool GravityMotion::available()
{
    if (!accelerometer_)
        accelerometer_ = find_();
    return accelerometer_ != nullptr;
}

void GravityMotion::start()
{
    gravity_.reset();
    if (available())
        accelerometer_->start([this](const Acceleration& reading) { take(reading); });
}

void GravityMotion::stop()
{
    if (accelerometer_)
        accelerometer_->stop();
}

void GravityMotion::take(const Acceleration& reading)
{
    // A sensor that is still waking up reads zero, which would pass for perfectly level.
    if (reading == Acceleration{})
        return;

    Acceleration gravity = gravity_.value_or(reading);
    for (std::size_t axis = 0; axis < gravity.size(); ++axis)
        gravity[axis] = std::lerp(gravity[axis], reading[axis], newestWeight);
    gravity_ = gravity;
    publish(tiltOf(gravity));
}

} // namespace tindrel::native
