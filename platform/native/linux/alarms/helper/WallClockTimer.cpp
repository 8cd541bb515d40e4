/*
 * Arms a kernel timer for an absolute wall-clock time and lets a socket notifier call `fire` from
 * the event loop. If arming fails, the notifier stays off, which is what `running` reports.
 */
#include "platform/native/linux/alarms/helper/WallClockTimer.h"

#include <sys/timerfd.h>
#include <unistd.h>

namespace tindrel::native {
namespace {

/// One that wakes a sleeping device, where the user is allowed that.
int makeTimer()
{
    const int waking = timerfd_create(CLOCK_REALTIME_ALARM, TFD_CLOEXEC);
    return waking >= 0 ? waking : timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC);
}

} // namespace

WallClockTimer::WallClockTimer(std::chrono::milliseconds sinceEpoch, std::function<void()> fire)
    : timer_(makeTimer())
{
    using namespace std::chrono;
    // 1500 ms becomes 1 s and 500,000,000 ns.
    const itimerspec when{.it_value = {.tv_sec = floor<seconds>(sinceEpoch).count(),
                                       .tv_nsec = nanoseconds{sinceEpoch % 1s}.count()}};
    if (timerfd_settime(timer_, TFD_TIMER_ABSTIME, &when, nullptr) != 0)
        return;

    QObject::connect(&notifier_, &QSocketNotifier::activated, [this, fire = std::move(fire)] {
        // Nothing reads the expired timer, so its descriptor stays readable and would fire again
        // and again.
        notifier_.setEnabled(false);
        fire();
    });
    notifier_.setSocket(timer_);
    notifier_.setEnabled(true);
}

WallClockTimer::~WallClockTimer()
{
    notifier_.setEnabled(false);
    close(timer_);
}

} // namespace tindrel::native
