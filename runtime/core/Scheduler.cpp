/*
 * Keeps timers and frame callbacks in one map sorted by due time. Adding a task wakes the host;
 * runNext takes out the earliest due task, runs it and puts a repeating one back under its next
 * time. Cancelled tasks are dropped once they reach the front.
 */
#include "runtime/core/Scheduler.h"

#include "runtime/Host.h"

#include <cassert>

namespace tindrel {

Connection Scheduler::once(Connection connection, Milliseconds delay, Action action)
{
    return add(host_.now() + std::max(delay, 0ms), {std::move(connection), std::move(action)});
}

Connection Scheduler::repeat(Connection connection, Milliseconds interval, Action action)
{
    assert(interval > 0ms);
    // Ticks keep to their grid, and those missed while the app was held up are dropped.
    const auto next = [start = host_.now(), interval](Milliseconds time) {
        // With start 1000, interval 300 and time 1750 the next tick is 1900.
        return start + ((time - start) / interval + 1) * interval;
    };
    return add(next(host_.now()), {std::move(connection), std::move(action), next});
}

Connection Scheduler::eachFrame(Connection connection, Action action)
{
    return add(frameAfter(host_.now()), {std::move(connection), std::move(action), frameAfter});
}

Milliseconds Scheduler::frameAfter(Milliseconds time)
{
    constexpr int framesPerSecond = 60;
    const auto frame = time * framesPerSecond / 1s + 1;
    // At 20 ms the next frame is number 2, at 33.3 ms, given as 34. Rounded down to 33, the result
    // would yield itself again when passed back in.
    return std::chrono::ceil<Milliseconds>(std::chrono::microseconds{frame * 1s} / framesPerSecond);
}

std::optional<Milliseconds> Scheduler::nextDue()
{
    while (!tasks_.empty() && !tasks_.begin()->second.connection.active())
        tasks_.extract(tasks_.begin());
    return tasks_.empty() ? std::nullopt : std::optional{tasks_.begin()->first};
}

bool Scheduler::runNext(Milliseconds time)
{
    if (const auto due = nextDue(); !due || *due > time)
        return false;

    auto entry = tasks_.extract(tasks_.begin());
    const Task& task = entry.mapped();
    // Cancelled first, so that the check after the action never calls an empty next.
    if (!task.next)
        task.connection.cancel();
    task.action();

    if (task.connection.active()) {
        entry.key() = task.next(time);
        tasks_.insert(std::move(entry));
    }
    return true;
}

Connection Scheduler::add(Milliseconds due, Task task)
{
    host_.wake();
    return tasks_.emplace(due, std::move(task))->second.connection;
}

} // namespace tindrel
