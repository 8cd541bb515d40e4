/*
 * Checks that memory stays level when tools are opened and closed many times, and how far a save
 * raises its peak. Both figures come from the process's own status, so they cover the simulated
 * phone as well as the app.
 */
#include "bench/Bench.h"

#include "shell/Utils/Numbers.h"

#include <malloc.h>

#include <fstream>

namespace tindrel::bench {
namespace {

/// A figure of the process's status, in megabytes.
double megabytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The status counts in units of 1024 bytes: 250000 becomes 256 MB.
        if (line.starts_with(field))
            return getNumber(line.substr(field.size())) * 1024 / 1e6;
    }
    return 0;
}

double memoryInUse()
{
    // Hands freed heap pages back to the system first, so that they do not count as in use.
    malloc_trim(0);
    return megabytes("VmRSS:");
}

void openAndCloseEveryTool(App& app, int times)
{
    for (int i = 0; i < times; ++i) {
        for (const std::string_view tool : tools) {
            app.tap(tool);
            app.wait(600ms);
            app.phone().back();
            app.phone().takeLog();
        }
    }
}

} // namespace

void measureMemory()
{
    App app;
    openAndCloseEveryTool(app, 5);
    // Taken after five rounds, so that what is loaded once and kept does not look like growth.
    const double early = memoryInUse();
    openAndCloseEveryTool(app, 95);
    report("memory after every tool 100 times", memoryInUse(), early, 1.05, "MB");

    app.openLibrary();
    app.pickPhoto();
    app.drawLine();
    const double before = memoryInUse();
    std::ofstream("/proc/self/clear_refs") << "5"; // forgets the peak so far
    app.tap("checkTool");
    app.wait(1s);
    // The floor is the photo at four bytes a pixel, 48 MB, so the target allows 144 MB.
    report("peak memory added by a save", megabytes("VmHWM:") - before,
           4.0 * photoSize.width * photoSize.height / 1e6, 3, "MB");
}

} // namespace tindrel::bench
