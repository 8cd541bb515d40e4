/*
 * Finds out at the start whether the app has its permissions, and tells the listeners in one
 * event. The user is asked only while the status is still open; otherwise the answer goes out at
 * once.
 */
#include "shell/services/StartPermissions.h"

#include "runtime/devices/Devices.h"
#include "shell/G.h"
#include "shell/MyEvents/MyEvents.h"

namespace tindrel::StartPermissions {
namespace {

struct Request {
    std::unique_ptr<EventDispatcher> dispatcher = std::make_unique<EventDispatcher>();
};

void answer(PermissionStatus status)
{
    dispecer().dispatch(
        AuthEvents{.type = AuthEvents::AUTH_GRANTED, .GRANTED = status == PermissionStatus::Authorised});
    // Has to follow the dispatch, because the listeners are on the old dispatcher, which goes away
    // here.
    resident<Request>() = {};
}

} // namespace

EventDispatcher& dispecer()
{
    return *resident<Request>().dispatcher;
}

void startMe()
{
    if (G::MobileOS == Measure::LOCAL) {
        answer(PermissionStatus::Authorised);
        return;
    }

    PermissionService& service = *devices().permissions;
    // Without the service the status is Unknown, which is answered as not granted and never asked
    // about.
    const PermissionStatus status =
        service.available() ? service.status(AllPerms) : PermissionStatus::Unknown;
    if (status == PermissionStatus::NotDetermined || status == PermissionStatus::ShouldExplain)
        service.request(AllPerms, {dispecer(), answer});
    else
        answer(status);
}

} // namespace tindrel::StartPermissions
