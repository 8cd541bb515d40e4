#pragma once

#include "platform/native/linux/Bus.h"
#include "runtime/devices/Notifications.h"

#include <optional>

namespace tindrel::native {

/// The desktop shows notifications but cannot schedule them. So each gets a helper program of its own,
/// which outlives the app, waits for the time and rings once.
class DesktopAlarms final : public NotificationService {
public:
    /// Asks the bus at once whether there is a notification server, so that the answer is in by the time
    /// that the app asks. It never waits for the bus.
    DesktopAlarms();

    bool available() override;
    void setUp(const Setup& setup) override;
    bool schedule(const Notification& notification) override;
    void cancel(int id) override;

private:
    /// Asks the bus again, unless it is being asked already.
    void lookForServer();

    /// The bus's late answers end with this.
    QObject busAnswers_;
    bool serverFound_ = false;
    bool looking_ = false;
    std::optional<BusListener> selections_;
};

} // namespace tindrel::native
