#pragma once

#include <QObject>
#include <QThreadPool>

namespace tindrel::native {

/// Keeps slow work off the app's thread. Jobs run one at a time, in order.
class Worker {
public:
    Worker() { pool_.setMaxThreadCount(1); }

    /// `done` gets the job's result as a later event, unless the worker has gone by then. It may destroy
    /// the worker.
    template <typename Job, typename Done>
    void run(Job job, Done done)
    {
        pool_.start([this, job, done] {
            QMetaObject::invokeMethod(
                &home_, [done, result = job()] { done(result); }, Qt::QueuedConnection);
        });
    }

private:
    QObject home_;
    /// Destroyed first, which waits for the job in hand.
    QThreadPool pool_;
};

} // namespace tindrel::native
