#pragma once

#include "instruments/time/CountdownScene.h"
#include "instruments/time/CountdownSetup.h"
#include "shell/home/ToolScreen.h"

namespace tindrel {

/// The countdown timer. It shows the set-up or the running countdown, or leaves that to a notification.
class TimerSimple : public ToolScreen {
public:
    TimerSimple();

    /// Does nothing while the countdown runs, so that a stray touch cannot lose it.
    void cancelit() override;

private:
    /// The set-up, and the countdown; each takes the place of the other.
    void createScene1();
    void createScene2(const Countdown& countdown);
    void firstRun(const CountdownStart& start);

    Container& scene_ = CONTENTS.add<Container>();
    Weak<CountdownScene> counting_;
};

} // namespace tindrel
