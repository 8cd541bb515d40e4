#pragma once

#include <functional>
#include <initializer_list>

namespace tindrel {

/// Runs the jobs at the same time, the first on this thread and each of the others on a worker thread of
/// its own, and returns once all have ended. A job may read what stays as it is meanwhile, but must leave
/// the display, the clock, the devices' answers and every other part of the app's state alone.
///
/// False when a job ended by throwing, as one that runs out of memory does; the others still ran to their
/// end.
[[nodiscard]] bool sideBySide(std::initializer_list<std::function<void()>> jobs);

} // namespace tindrel
