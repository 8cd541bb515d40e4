/*
 * Joins a running time, its display, a lap list and two rows of buttons into the stopwatch screen.
 * Taps change `time_`, a frame callback shows it while it runs, and `showButtons` picks the row
 * that fits.
 */
#include "instruments/time/StopwatchSimple.h"

#include "shell/services/Analytics.h"

namespace tindrel {

// The list fills the space between display and buttons. Its height is taken from `display_`, which
// therefore has to stay declared before `laps_`.
StopwatchSimple::StopwatchSimple()
    : laps_(CONTENTS.add<LapList>(G::M.PROJW, timeButtonsTop() - display_.boundsInParent().bottom()))
{
    laps_.setY(display_.boundsInParent().bottom());

    whileStopped_.add(timeButton(disabled(lapSign)));
    onTap(whileStopped_.add(timeButton(startSign)), [this] { stopwatchStart(); });
    onTap(whileStopped_.add(timeButton(resetSign)), [this] { stopwatchReset(); });

    onTap(whileRunning_.add(timeButton(lapSign)), [this] { laps_.addLap(time_.elapsed()); });
    onTap(whileRunning_.add(timeButton(stopSign)), [this] { stopwatchStop(); });
    whileRunning_.add(timeButton(disabled(resetSign)));

    showButtons();
    Analytics::pageOpen("karvo stopwatch");
}

void StopwatchSimple::stopwatchStart()
{
    time_.start();
    frames_ = eachFrame([this] { setTime(); });
    showButtons();
}

void StopwatchSimple::stopwatchStop()
{
    // Stopped before `setTime`, so the display ends on the exact total and not on that of the last
    // frame.
    time_.stop();
    frames_.cancel();
    setTime();
    showButtons();
}

void StopwatchSimple::stopwatchReset()
{
    // A new RunningTime stands still at zero. Reset can be tapped only in the stopped row, so no
    // frame callback or button row needs changing.
    time_ = {};
    setTime();
    laps_.clear();
}

void StopwatchSimple::showButtons()
{
    whileStopped_.setVisible(!time_.isRunning());
    whileRunning_.setVisible(time_.isRunning());
}

void StopwatchSimple::setTime()
{
    display_.setHtml(formatTime(time_.elapsed()));
}

} // namespace tindrel
