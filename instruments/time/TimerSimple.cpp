/*
 * Switches one container between the set-up scene and the countdown scene, led by the events they
 * raise. A start is first written to the settings, then given to a notification or counted down on
 * the screen. Reset and the end of the time both lead back to the set-up, which reads those
 * settings again.
 */
#include "instruments/time/TimerSimple.h"

#include "instruments/time/soundPlayer.h"
#include "shell/Main.h"
#include "shell/services/Analytics.h"
#include "shell/services/Notificator.h"
#include "shell/store/SQLClass.h"

#include <tuple>

namespace tindrel {
namespace {

/// Only a convenience for next time: a failure is not worth holding the countdown up for.
void remember(std::string_view setting, double value)
{
    G::setSettings(setting, value);
    std::ignore = SQLClass::saveSettingsSomePrivate(setting);
}

[[nodiscard]] bool scheduleNotification(const Countdown& countdown)
{
    const std::chrono::hh_mm_ss time(countdown.length);
    return Notificator::setCountDownAlarm(static_cast<int>(time.hours().count()),
                                          static_cast<int>(time.minutes().count()),
                                          static_cast<int>(time.seconds().count()), countdown.alarm);
}

} // namespace

TimerSimple::TimerSimple() : ToolScreen({.dotmenu = {helpEntry()}}, "karvo_timer")
{
    createScene1();
    Analytics::pageOpen("karvo timer");
}

void TimerSimple::cancelit()
{
    // Only a running countdown blocks leaving; a paused one does not. `counting_` may be empty, as
    // before the first countdown, so it is tested first.
    if (!counting_ || !counting_->isRunning())
        ToolScreen::cancelit();
}

void TimerSimple::createScene1()
{
    scene_.removeAll();
    listen(scene_.add<CountdownSetup>(Countdown::storedIn(G::SettingsPrivate)), CountdownStart::type,
           [this](const CountdownStart& start) { firstRun(start); });
}

void TimerSimple::createScene2(const Countdown& countdown)
{
    scene_.removeAll();
    counting_ = &scene_.add<CountdownScene>(countdown.length);
    listen(*counting_, CountdownEnd::RESET, [this] { createScene1(); });
    // The file name is worked out now and kept in the handler, because `countdown` is a reference
    // that need not outlive this call.
    listen(*counting_, CountdownEnd::TIME_UP, [this, file = countdown.alarmFile()] {
        createScene1();
        Main::alertt(getLang("CountdownCompleteAlert"));
        playToTheEnd(file);
    });
}

// The notification is asked for only if the user wanted the background. `cancelit` does leave the
// screen here, since no countdown runs during the set-up.
void TimerSimple::firstRun(const CountdownStart& start)
{
    remember("DefaultAlarm", start.countdown.alarm);
    remember("DefaultAlarmTime", static_cast<double>(start.countdown.length.count()));

    // An alarm that no service has taken would never ring, so that countdown stays on the screen.
    if (start.inBackground && scheduleNotification(start.countdown))
        cancelit();
    else
        createScene2(start.countdown);
}

} // namespace tindrel
