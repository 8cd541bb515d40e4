#pragma once

#include <QSocketNotifier>

#include <chrono>
#include <functional>

namespace tindrel::native {

/// Fires once, at a time on the wall clock. A `QTimer` would stand still while the device sleeps.
class WallClockTimer {
public:
    WallClockTimer(std::chrono::milliseconds sinceEpoch, std::function<void()> fire);
    ~WallClockTimer();

    /// False when the system has refused the timer.
    [[nodiscard]] bool running() const { return notifier_.isEnabled(); }

private:
    int timer_;
    QSocketNotifier notifier_{QSocketNotifier::Read};
};

} // namespace tindrel::native
