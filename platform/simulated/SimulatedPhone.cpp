/*
 * Drives an app without a real device or a real clock. Gestures and other input go to the runtime
 * or to callbacks in Hardware, and then wait lets the app react. The virtual time in now_ moves
 * only in wait and sleep, and the wall clock follows it. Longer gestures are spread over frames by
 * overTime.
 */
#include "platform/simulated/SimulatedPhone.h"

#include "runtime/core/Arithmetic.h"
#include "runtime/core/Scheduler.h"
#include "runtime/input/Keyboard.h"
#include "runtime/input/Touches.h"

#include <QImage>

namespace tindrel::sim {
namespace {

constexpr int firstFinger = 0;
constexpr int secondFinger = 1;

} // namespace

SimulatedPhone::SimulatedPhone(const PhoneOptions& options, const Action& launch)
    : info_{options.os, options.screen, options.dataFolder + "/storage", options.dataFolder + "/documents"},
      hardware_{.without = options.without}
{
    // The devices have to be in place before the app starts and looks for them.
    installDevices(devices_, hardware_);
    launch();
}

SimulatedPhone::~SimulatedPhone() = default;

// Starts with the present moment, so even wait(0ms) runs what is due now; the input methods rely
// on that. With an action due at 40, wait(100ms) from 0 runs at 0 and at 40, then sets the clock
// to 100. After quit nothing more runs, but the clock still reaches the end.
void SimulatedPhone::wait(Milliseconds time)
{
    const Milliseconds end = now_ + time;
    for (std::optional due = now_; due && *due <= end && !quit_; due = runtime_.nextDue()) {
        // Something overdue must not turn the clock back.
        now_ = std::max(now_, *due);
        runtime_.runDue();
    }
    now_ = end;
}

void SimulatedPhone::sleep(Milliseconds time)
{
    // The clock jumps first, so everything that fell due meanwhile meets the same late moment.
    now_ += time;
    wait(0ms);
}

void SimulatedPhone::down(Point position)
{
    runtime_.touches().press(firstFinger, position);
    wait(0ms);
}

void SimulatedPhone::move(Point position)
{
    runtime_.touches().move(firstFinger, position);
    wait(0ms);
}

void SimulatedPhone::up(Point position)
{
    runtime_.touches().release(firstFinger, position);
    wait(0ms);
}

void SimulatedPhone::tap(Point position)
{
    down(position);
    wait(50ms);
    up(position);
}

// True means that the text was found and tapped, even if something covers it.
bool SimulatedPhone::tapText(std::string_view text)
{
    const auto sight = topmost(look().texts, text);
    if (sight)
        tap(sight->box.center());
    return sight.has_value();
}

void SimulatedPhone::drag(Point from, Point to, Milliseconds time)
{
    down(from);
    // The last move uses `to` itself, so rounding cannot make the drag miss its end.
    overTime(time, [&](double share) { move(share == 1 ? to : from + (to - from) * share); });
    up(to);
}

void SimulatedPhone::pinch(Point center, double factor)
{
    Touches& touches = runtime_.touches();
    // On a stage 480 wide, the fingers start 40 to each side of the center. With a factor of 2
    // they are 60 away halfway through, and 80 at the end.
    const Point reach{runtime_.stage().size().width / 12.0, 0};
    touches.press(firstFinger, center - reach);
    touches.press(secondFinger, center + reach);
    overTime(200ms, [&](double share) {
        const Point spread = reach * (1 + (factor - 1) * share);
        touches.move(firstFinger, center - spread);
        touches.move(secondFinger, center + spread);
    });
    touches.release(secondFinger, center + reach * factor);
    up(center - reach * factor);
}

void SimulatedPhone::back()
{
    runtime_.keyboard().pressBack();
    wait(0ms);
}

bool SimulatedPhone::type(std::string_view text)
{
    // Asked before typing, so the result tells whether a field was there to receive the text.
    const bool edited = runtime_.keyboard().edited() != nullptr;
    runtime_.keyboard().type(text);
    wait(0ms);
    return edited;
}

void SimulatedPhone::hideKeyboard()
{
    runtime_.keyboard().close();
    wait(0ms);
}

void SimulatedPhone::tilt(double pitch, double roll)
{
    if (hardware_.tilt)
        hardware_.tilt({.pitch = toRadians(pitch), .roll = toRadians(roll)});
    wait(0ms);
}

void SimulatedPhone::heading(double degrees)
{
    if (hardware_.turn)
        hardware_.turn({degrees});
    wait(0ms);
}

bool SimulatedPhone::pick(const PickAnswer& answer)
{
    // The slot is emptied before the callback runs, so the callback may open another picker
    // without losing it.
    const auto picker = std::exchange(hardware_.openPicker, std::nullopt);
    if (picker)
        (*picker)(answer);
    wait(0ms);
    return picker.has_value();
}

Picture SimulatedPhone::screenshot()
{
    paint();
    // Copied, so that later painting does not change a screenshot already taken.
    return Picture{screen_.image().copy()};
}

std::chrono::system_clock::time_point SimulatedPhone::wallClock() const
{
    using namespace std::chrono;
    // Counts from a fixed moment, so each run of a script sees the same dates and times.
    return sys_days{2030y / January / 1} + 9h + now_;
}

void SimulatedPhone::quit()
{
    if (!std::exchange(quit_, true))
        hardware_.log.push_back({"quit"});
}

// Steps at each frame boundary and at the end, where the share is exactly 1. A time of zero gives
// a single step with 1 and never reaches the division.
void SimulatedPhone::overTime(Milliseconds time, const std::function<void(double)>& step)
{
    const Milliseconds start = now_;
    const Milliseconds end = start + time;
    do {
        wait(std::min(Scheduler::frameAfter(now_), end) - now_);
        step(now_ == end ? 1 : std::chrono::duration<double>(now_ - start) / time);
    } while (now_ < end);
}

} // namespace tindrel::sim
