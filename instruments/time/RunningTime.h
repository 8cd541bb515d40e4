#pragma once

#include "runtime/core/Owner.h"

#include <optional>
#include <string>

namespace tindrel {

/// Time that adds up over starts and stops. It is read from the clock, so late or lost frames cost nothing.
class RunningTime {
public:
    void start();
    void stop();

    [[nodiscard]] bool isRunning() const { return startTime.has_value(); }
    [[nodiscard]] Milliseconds elapsed() const;

private:
    std::optional<Milliseconds> startTime;
    /// Of the earlier runs.
    Milliseconds totalElapsed{};
};

/// Markup that shows 01:02:03 and a pale .456. The hours start again at 100.
std::string formatTime(Milliseconds time);

/// The last digits of the number, with zeros in front where it has too few.
std::string lastDigits(long long number, std::size_t count);

} // namespace tindrel
