#pragma once

#include "instruments/time/ClockFace.h"
#include "instruments/time/LapList.h"
#include "instruments/time/RunningTime.h"
#include "shell/home/ToolScreen.h"

namespace tindrel {

/// The stopwatch, with laps. Nothing of it is stored.
class StopwatchSimple : public ToolScreen {
public:
    StopwatchSimple();

private:
    void stopwatchStart();
    void stopwatchStop();
    void stopwatchReset();
    void showButtons();
    void setTime();

    RunningTime time_;
    Connection frames_;
    TextField& display_ = CONTENTS.add(timeDisplay());
    /// The two rows of buttons, of which one shows.
    Container& whileStopped_ = CONTENTS.add<Container>();
    Container& whileRunning_ = CONTENTS.add<Container>();
    LapList& laps_;
};

} // namespace tindrel
