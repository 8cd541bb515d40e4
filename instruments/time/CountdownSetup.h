#pragma once

#include "instruments/time/Countdown.h"
#include "runtime/text/TextField.h"
#include "widgets/choosers/yesNo.h"

#include <array>

namespace tindrel {

struct CountdownStart {
    static constexpr EventType<CountdownStart> type{"COUNTDOWN_START"};

    Countdown countdown;
    bool inBackground = false;
};

/// The timer's first scene, in which the time is set and the alarm is chosen. Its start button raises
/// `CountdownStart`, unless the time is zero.
class CountdownSetup : public Container {
public:
    explicit CountdownSetup(const Countdown& countdown);

private:
    // Each adds a row at `starty`.
    void addStepButtons(int sign);
    void addValues();
    void addBackgroundSwitch();
    void addAlarmChoice();

    void setAllValues();
    void changeSound(int alarm);
    void start();

    Countdown countdown_;
    double starty;
    /// Hours, minutes and seconds.
    std::array<TextField*, 3> values_{};
    yesNo* background_ = nullptr;
    /// Holds the button that plays the chosen alarm.
    Container* preview_ = nullptr;
};

} // namespace tindrel
