/*
 * Prepares the device's notification service and schedules the countdown alarm on it. Both entry
 * points fetch the service from devices() and leave it alone where it is not available. startMe
 * sets the service up first, and then takes the one step that fits the state of the user's
 * consent. A notification that the user selects is cancelled by its id.
 */
#include "shell/services/Notificator.h"

#include "runtime/devices/Devices.h"
#include "runtime/display/Stage.h"
#include "shell/G.h"
#include "shell/Lang/Lang.h"

namespace tindrel::Notificator {
namespace {

constexpr int alarmId = 355;
constexpr int alarmRepeatCode = 9;

// The sound names count from 1 in two digits, so the index goes up by one and the last two
// characters are kept: 0 gives "001" and so Alarm01, 9 gives "0010" and so Alarm10.
std::string soundOf(int alarm)
{
    const std::string number = "00" + std::to_string(alarm + 1);
    return "notification/sound/Alarm" + number.substr(number.size() - 2);
}

} // namespace

void startMe()
{
    NotificationService& service = *devices().notifications;
    if (!service.available())
        return;
    service.setUp(
        {.showInForeground = true, .selected = {*G::stage, [&service](int id) { service.cancel(id); }}});

    using Authorisation = NotificationService::Authorisation;
    const Authorisation status = service.authorisation();
    if (status == Authorisation::Authorised)
        service.registerApp();
    else if (status == Authorisation::NotDetermined)
        service.requestAuthorisation();
    else if (status == Authorisation::Denied && service.canOpenSettings())
        service.openSettings();
}

bool setCountDownAlarm(int hrs, int mins, int secs, int alarm)
{
    using namespace std::chrono;
    // Added to the moment, not to the local hour: a countdown is as long across a change to summer time.
    const auto fireAt = floor<seconds>(host().wallClock()) + hours{hrs} + minutes{mins} + seconds{secs};
    const std::string text = getLang("CountdownCompleteAlert");

    NotificationService& service = *devices().notifications;
    // Without a service nothing is scheduled and the result is false. The id is the same for every
    // alarm, so one alarm at most is pending.
    return service.available() && service.schedule({.id = alarmId,
                                                    .fireAt = fireAt,
                                                    .repeat = alarmRepeatCode,
                                                    .alert = text,
                                                    .title = text,
                                                    .body = text,
                                                    .sound = soundOf(alarm),
                                                    .vibrate = true,
                                                    .inboxLines = {text}});
}

} // namespace tindrel::Notificator
