#pragma once

namespace tindrel {

/// Qt hands parts of some work on pictures, such as smooth scaling and conversions between formats, to its
/// global thread pool. Where memory runs out as the pool starts a thread, the pool loses the part, and the
/// work waits for it for ever. So all of the pool's threads are started once, at the first run, and kept.
void startQtWorkerThreads();

} // namespace tindrel
