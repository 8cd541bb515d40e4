#pragma once

#include "runtime/core/Owner.h"

namespace tindrel::native {

/// Runs an app in a window, on the real clock and with the real devices, until it quits or its window is
/// closed. `launch` puts the app on the stage. Gives the exit code.
int run(std::string_view name, const Action& launch);

} // namespace tindrel::native
