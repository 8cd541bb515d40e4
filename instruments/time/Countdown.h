#pragma once

#include <chrono>
#include <string>

namespace tindrel {

struct zSettingsPrivate;

/// What the user sets up on the timer screen.
struct Countdown {
    static constexpr int alarmCount = 10;

    /// The countdown that was started last. A damaged setting reads as its default.
    static Countdown storedIn(const zSettingsPrivate& settings);

    /// Makes it longer or shorter. A step that would go below zero is ignored, not cut short.
    void step(std::chrono::seconds change);

    [[nodiscard]] bool mayRunInBackground() const { return length >= std::chrono::minutes{1}; }
    [[nodiscard]] std::string alarmFile() const;

    std::chrono::seconds length{};
    /// From 0.
    int alarm = 0;
};

} // namespace tindrel
