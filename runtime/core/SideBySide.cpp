#include "runtime/core/SideBySide.h"

#include <system_error>
#include <thread>
#include <vector>

namespace tindrel {

void sideBySide(std::initializer_list<std::function<void()>> jobs)
{
    if (jobs.size() == 0)
        return;

    std::vector<std::jthread> workers;
    for (const auto* job = jobs.begin() + 1; job != jobs.end(); ++job) {
        // Where no thread can be had, the job is done here: it only takes longer.
        try {
            workers.emplace_back(*job);
        } catch (const std::system_error&) {
            (*job)();
        }
    }
    (*jobs.begin())();
}

} // namespace tindrel
