#include "runtime/qt/WorkerThreads.h"

#include <QThreadPool>

#include <chrono>
#include <memory>
#include <semaphore>

namespace tindrel {
namespace {

/// Long enough for any thread to start, short enough that a start without them is not held up much.
constexpr auto longestThreadStart = std::chrono::seconds(1);

/// What each first task of the pool holds on to until all have started, so that each gets a thread of its
/// own.
struct Gathering {
    std::counting_semaphore<> arrived{0};
    std::counting_semaphore<> leave{0};
};

void startAll()
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setExpiryTimeout(-1);
    const int count = pool.maxThreadCount();
    const auto gathering = std::make_shared<Gathering>();
    for (int i = 0; i < count; ++i) {
        pool.start([gathering] {
            gathering->arrived.release();
            gathering->leave.acquire();
        });
    }
    for (int i = 0; i < count && gathering->arrived.try_acquire_for(longestThreadStart); ++i) {
    }
    gathering->leave.release(count);
}

} // namespace

void startQtWorkerThreads()
{
    [[maybe_unused]] static const bool started = (startAll(), true);
}

} // namespace tindrel
