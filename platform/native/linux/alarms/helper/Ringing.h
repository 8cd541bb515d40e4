#pragma once

#include "platform/native/linux/alarms/Alarm.h"
#include "platform/native/sound/Playback.h"

#include <QDBusServiceWatcher>

namespace tindrel::native {

/// An alarm that has gone off: its notification, which stays until the user answers it, and its sound.
/// Destroying it takes both away.
class Ringing {
public:
    /// `over` comes when the notification has gone and the sound has ended, or the user has answered.
    Ringing(const Alarm& alarm, Action over);
    ~Ringing();

private:
    void selected(const QDBusMessage& signal);
    void closed(const QDBusMessage& signal);
    void notificationGone();
    void soundEnded();
    [[nodiscard]] bool isOurs(const QDBusMessage& signal) const;

    int alarmId_;
    Action over_;
    /// The server's number for the notification, while that shows.
    std::optional<uint> number_;
    BusListener selections_;
    BusListener closings_;
    BusListener busLoss_;
    QDBusServiceWatcher serverWatcher_;
    std::optional<Playback> sound_;
};

} // namespace tindrel::native
