#pragma once

#include "tests/support/SimulatorRun.h"

#include <string>
#include <string_view>
#include <vector>

namespace tindrel {

/// Runs the writer of files in a process of its own, with the fault library preloaded and those of its
/// settings, armed from the start, on the folder and the files below it. Gives whether the writer said that
/// the write succeeded.
bool writeUnderFaults(const std::string& folder, const std::vector<std::string>& arguments,
                      std::string_view bytes, const Faults& faults);

} // namespace tindrel
