#pragma once

#include "platform/native/linux/Bus.h"
#include "runtime/devices/Notifications.h"

#include <optional>

namespace tindrel::native {

/// The desktop shows notifications but cannot schedule them. So each gets a helper program of its own,
/// which outlives the app, waits for the time and rings once.
class DesktopAlarms final : public NotificationService {
public:
    bool available() override;
    void setUp(const Setup& setup) override;
    bool schedule(const Notification& notification) override;
    void cancel(int id) override;

private:
    std::optional<BusListener> selections_;
};

} // namespace tindrel::native
