#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/Owner.h"

#include <string>

namespace tindrel {

/// What does not change while the app runs.
struct SystemInfo {
    std::string osName;
    PixelSize screen;
    /// The app's private storage and the user's documents folder, as native paths. Neither need exist yet.
    std::string storageFolder;
    std::string documentsFolder;
};

/// The phone on which the app runs, real or simulated. It drives the runtime: whenever it is woken, and
/// when `Runtime::nextDue` comes, it calls `Runtime::runDue` and shows what has changed.
class Host {
public:
    virtual ~Host() = default;

    [[nodiscard]] virtual const SystemInfo& info() const = 0;

    /// The time since the launch. It never goes back.
    [[nodiscard]] virtual Milliseconds now() const = 0;
    [[nodiscard]] virtual std::chrono::system_clock::time_point wallClock() const = 0;

    /// Asks for a call of `Runtime::runDue` as soon as the current event has been handled.
    virtual void wake() = 0;

    /// Ends the app with exit code 0, once the current event has been handled.
    virtual void quit() = 0;
};

} // namespace tindrel
