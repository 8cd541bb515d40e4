#include "instruments/time/CountdownScene.h"

namespace tindrel {

CountdownScene::CountdownScene(Milliseconds length) : totalTime(length)
{
    onTap(resume_, [this] { stopwatchStart(); });
    onTap(pause_, [this] { stopwatchStop(); });
    onTap(add(timeButton(resetSign)), [this] { dispatch(CountdownEnd{CountdownEnd::RESET}); });
    stopwatchStart();
}

void CountdownScene::stopwatchStart()
{
    time_.start();
    frames_ = eachFrame([this] { update(); });
    update();
}

void CountdownScene::stopwatchStop()
{
    time_.stop();
    frames_.cancel();
    update();
}

/// A pause comes through here too, as the time may have run out since the last frame.
void CountdownScene::update()
{
    resume_.setVisible(!isRunning());
    pause_.setVisible(isRunning());
    if (const Milliseconds remaining = totalTime - time_.elapsed(); remaining > 0ms)
        display_.setHtml(formatTime(remaining));
    else
        dispatch(CountdownEnd{CountdownEnd::TIME_UP});
}

} // namespace tindrel
