#pragma once

#include "runtime/core/Owner.h"

#include <map>
#include <optional>

namespace tindrel {

class Host;

/// The timers and frame callbacks of the app, each running for as long as its connection is active.
class Scheduler {
public:
    explicit Scheduler(Host& host) : host_(host) {}

    /// The connection ends just before the action runs.
    Connection once(Connection connection, Milliseconds delay, Action action);
    Connection repeat(Connection connection, Milliseconds interval, Action action);
    Connection eachFrame(Connection connection, Action action);

    /// When the next action falls due; nothing while there is nothing to wait for.
    [[nodiscard]] std::optional<Milliseconds> nextDue();

    /// Runs the earliest action if it is due by that time, and tells whether there was one.
    bool runNext(Milliseconds time);

    /// The first display frame after that time, at sixty frames a second.
    static Milliseconds frameAfter(Milliseconds time);

private:
    struct Task {
        Connection connection;
        Action action;
        /// From the time of a run to that of the next; empty for a task that runs once.
        std::function<Milliseconds(Milliseconds)> next;
    };

    Connection add(Milliseconds due, Task task);

    Host& host_;
    /// Tasks that are due at the same time run in the order in which they were set.
    std::multimap<Milliseconds, Task> tasks_;
};

} // namespace tindrel
