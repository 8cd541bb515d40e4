#pragma once

#include "instruments/time/ClockFace.h"
#include "instruments/time/RunningTime.h"

namespace tindrel {

struct CountdownEnd {
    using Type = EventType<CountdownEnd>;
    static constexpr Type TIME_UP{"TIME_UP"};
    static constexpr Type RESET{"RESET"};

    Type type;
};

/// The timer's second scene: the time that is left, with pause, resume and reset. It counts from the
/// moment it is made, until it raises a `CountdownEnd`; its holder then removes it.
class CountdownScene : public Container {
public:
    explicit CountdownScene(Milliseconds length);

    [[nodiscard]] bool isRunning() const { return time_.isRunning(); }

private:
    void stopwatchStart();
    void stopwatchStop();
    void update();

    Milliseconds totalTime;
    RunningTime time_;
    Connection frames_;
    TextField& display_ = add(timeDisplay());
    Container& resume_ = add(timeButton(startSign));
    Container& pause_ = add(timeButton(stopSign));
};

} // namespace tindrel
