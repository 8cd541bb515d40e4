#pragma once

#include "runtime/core/Owner.h"

#include <span>

namespace tindrel::sim {

/// The program tindrel-sim (see docs/simulator.md). `launch` puts the app on the stage. Gives the exit code.
int runCommandLine(std::span<char*> arguments, const Action& launch);

} // namespace tindrel::sim
