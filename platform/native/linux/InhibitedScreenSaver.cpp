#include "platform/native/linux/InhibitedScreenSaver.h"

#include "platform/native/linux/Bus.h"

#include <QDBusPendingCall>
#include <QGuiApplication>

namespace tindrel::native {

void InhibitedScreenSaver::keepAwake()
{
    // The reply is of no use: the desktop lifts the ban when the app leaves the bus.
    const BusObject screenSaver{"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                "org.freedesktop.ScreenSaver"};
    QDBusConnection::sessionBus().asyncCall(
        screenSaver.call("Inhibit", {QGuiApplication::applicationDisplayName(), "Measuring"}));
}

} // namespace tindrel::native
