#include "platform/native/linux/FlashLed.h"

#include "platform/native/linux/Bus.h"
#include "runtime/core/Arithmetic.h"

namespace tindrel::native {

std::optional<FlashLed> FlashLed::find(const QString& sysfs)
{
    const std::vector<SysfsDevice> leds = SysfsDevice::allIn(sysfs + "/class/leds");
    // An LED is named "device:colour:function". Where a phone shows both of these, the torch is the one
    // that may stay lit.
    for (const char* const function : {"torch", "flash"}) {
        for (const SysfsDevice& led : leds) {
            if (!led.name().section(':', -1).contains(function))
                continue;
            if (const auto full = led.number({"max_brightness"}))
                return FlashLed{led, toInt(*full)};
        }
    }
    return std::nullopt;
}

FlashLed::FlashLed(SysfsDevice device, int fullBrightness)
    : device_(std::move(device)), fullBrightness_(fullBrightness)
{
}

void FlashLed::light(bool on) const
{
    const int brightness = on ? fullBrightness_ : 0;
    if (device_.write("brightness", brightness))
        return;

    // On most systems only root may write there, and the login manager does so for whoever sits in front.
    const BusObject session{"org.freedesktop.login1", "/org/freedesktop/login1/session/auto",
                            "org.freedesktop.login1.Session"};
    QDBusConnection::systemBus().send(
        session.call("SetBrightness", {"leds", device_.name(), static_cast<uint>(brightness)}));
}

} // namespace tindrel::native
