/*
 * Keeps one tracker, which may be null; `startMe` sets it, and the reporting calls test it first.
 */
#include "shell/services/Analytics.h"

#include "runtime/devices/Devices.h"

namespace tindrel::Analytics {
namespace {

std::unique_ptr<AnalyticsTracker>& tracker()
{
    return resident<std::unique_ptr<AnalyticsTracker>>();
}

} // namespace

void startMe(std::string_view propertyId, int userNumber)
{
    // Calling this again replaces the tracker. User 7 is reported as "user7".
    tracker() = devices().analytics->trackerFor(propertyId);
    if (tracker())
        tracker()->setParameter("&uid", "user" + std::to_string(userNumber));
}

void pageOpen(std::string_view page)
{
    if (tracker())
        tracker()->sendScreenView(page);
}

void setAction(std::string_view category, std::string_view action, double value)
{
    if (tracker())
        tracker()->sendEvent(category, action, value);
}

} // namespace tindrel::Analytics
