#include "runtime/core/SideBySide.h"

#include <atomic>
#include <thread>
#include <vector>

namespace tindrel {
namespace {

/// Runs the job and notes whether it threw, for on a worker thread an exception would end the app.
void runNoting(const std::function<void()>& job, std::atomic<bool>& failed) noexcept
{
    try {
        job();
    } catch (...) {
        failed = true;
    }
}

} // namespace

bool sideBySide(std::initializer_list<std::function<void()>> jobs)
{
    if (jobs.size() == 0)
        return true;

    std::atomic<bool> failed = false;
    {
        std::vector<std::jthread> workers;
        for (const auto* job = jobs.begin() + 1; job != jobs.end(); ++job) {
            // Where no thread can be had, the job is done here: it only takes longer.
            try {
                workers.emplace_back(runNoting, std::cref(*job), std::ref(failed));
            } catch (const std::exception&) {
                runNoting(*job, failed);
            }
        }
        runNoting(*jobs.begin(), failed);
    } // Each worker is waited for here.
    return !failed;
}

} // namespace tindrel
