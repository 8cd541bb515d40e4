/*
 * Connects a screen to the motion or the heading sensor through one shared template, which either
 * subscribes the handler or closes the screen. Motion angles become degrees on the way; the
 * heading is passed on as it comes.
 */
#include "instruments/sensors/SensorFeeds.h"

#include "instruments/NotSupported.h"
#include "runtime/core/Arithmetic.h"
#include "runtime/devices/Devices.h"
#include "shell/services/Analytics.h"

namespace tindrel {
namespace {

template <typename Update, typename Handler>
void follow(Scene& screen, Sensor<Update>& sensor, std::string_view sensorName, Handler handler)
{
    if (sensor.available()) {
        sensor.subscribe(screen, std::move(handler));
        return;
    }
    // Reached only without the sensor: the handler is dropped uncalled, and the sensor's name goes
    // to the analytics.
    closeNotSupported(screen);
    Analytics::setAction("notsupported", sensorName);
}

} // namespace

void followMotion(Scene& screen, std::function<void(Tilt)> show)
{
    follow(screen, *devices().motion, "devicemotion", [show = std::move(show)](const MotionUpdate& update) {
        show({.pitch = toDegrees(update.pitch), .roll = toDegrees(update.roll)});
    });
}

void followHeading(Scene& screen, std::function<void(double)> show)
{
    follow(screen, *devices().heading, "compass",
           [show = std::move(show)](const HeadingUpdate& update) { show(update.magneticHeading); });
}

} // namespace tindrel
