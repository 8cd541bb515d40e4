/*
 * Reads the last countdown back from the settings, changes its length in steps and names its sound
 * file.
 */
#include "instruments/time/Countdown.h"

#include "instruments/time/RunningTime.h"
#include "runtime/core/Arithmetic.h"
#include "shell/Objects/zSettingsPrivate.h"
#include "shell/Utils/Texts.h"

namespace tindrel {

Countdown Countdown::storedIn(const zSettingsPrivate& settings)
{
    Countdown countdown;
    // The upper bound keeps the value within what an int can hold before it is converted.
    if (settings.DefaultAlarmTime > 0 && settings.DefaultAlarmTime <= std::numeric_limits<int>::max())
        countdown.length = std::chrono::seconds{toInt(settings.DefaultAlarmTime)};
    if (settings.DefaultAlarm > 0 && settings.DefaultAlarm < alarmCount)
        countdown.alarm = settings.DefaultAlarm;
    return countdown;
}

void Countdown::step(std::chrono::seconds change)
{
    if (length + change >= 0s)
        length += change;
}

std::string Countdown::alarmFile() const
{
    // Alarms count from 0 but files from 1: alarm 0 gives Alarm01.mp3, alarm 9 gives Alarm10.mp3.
    return concat("Alarm", lastDigits(alarm + 1, 2), ".mp3");
}

} // namespace tindrel
