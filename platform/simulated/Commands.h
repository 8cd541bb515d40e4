#pragma once

#include "platform/simulated/SimulatedPhone.h"

namespace tindrel::sim {

struct Answer {
    bool ok = true;
    /// One line of JSON; empty for a comment or an empty line.
    std::string json;
};

/// Carries out one line of a script (see docs/simulator.md).
Answer runCommand(SimulatedPhone& phone, std::string_view line);

} // namespace tindrel::sim
