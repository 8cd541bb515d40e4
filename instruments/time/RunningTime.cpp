/*
 * Adds up running time from clock readings and formats times as markup. A set `startTime` means
 * that the clock runs.
 */
#include "instruments/time/RunningTime.h"

#include "runtime/Runtime.h"
#include "shell/Utils/Texts.h"

namespace tindrel {

void RunningTime::start()
{
    // Read before `startTime` moves, as `elapsed` needs the old one. Starting a running clock
    // therefore loses nothing.
    totalElapsed = elapsed();
    startTime = now();
}

void RunningTime::stop()
{
    totalElapsed = elapsed();
    startTime.reset();
}

Milliseconds RunningTime::elapsed() const
{
    return startTime ? totalElapsed + (now() - *startTime) : totalElapsed;
}

std::string formatTime(Milliseconds time)
{
    const std::chrono::hh_mm_ss parts(time);
    return concat(lastDigits(parts.hours().count(), 2), ":", lastDigits(parts.minutes().count(), 2), ":",
                  lastDigits(parts.seconds().count(), 2), "<font color='#dddddd'>.",
                  lastDigits(parts.subseconds().count(), 3), "</font>");
}

std::string lastDigits(long long number, std::size_t count)
{
    // 7 with two digits becomes "007" and then "07"; 123 becomes "00123" and then "23".
    const std::string padded = std::string(count, '0') + std::to_string(number);
    return padded.substr(padded.size() - count);
}

} // namespace tindrel
