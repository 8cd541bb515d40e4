#pragma once

#include "platform/native/linux/Bus.h"

#include <optional>

namespace tindrel::native {

/// What the app hands to the helper program, in a file. An alarm stands for as long as its file exists, so
/// whoever deletes the file cancels it, even while the helper is still starting.
struct Alarm {
    int id = 0;
    /// Milliseconds since 1970.
    qint64 fireAt = 0;
    QString appName;
    /// Also the name of the app's icon.
    QString desktopEntry;
    QString title;
    QString body;
    QByteArray mp3;

    [[nodiscard]] QByteArray toBytes() const;
    static std::optional<Alarm> fromBytes(const QByteArray& bytes);
};

/// The desktop's own service, which shows the alarm.
inline BusObject notificationServer()
{
    return {"org.freedesktop.Notifications", "/org/freedesktop/Notifications",
            "org.freedesktop.Notifications"};
}

/// Any helper. It raises this signal, with the alarm's id, when the user selects its notification.
inline BusObject alarmHelpers()
{
    return {{}, "/tindrel/Alarms", "tindrel.Alarms"};
}
inline constexpr auto alarmSelectedSignal = "Selected";

} // namespace tindrel::native
