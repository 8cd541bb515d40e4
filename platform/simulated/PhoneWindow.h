#pragma once

#include "platform/simulated/SimulatedPhone.h"

namespace tindrel::sim {

/// Shows the phone in a window on the real clock, until the app quits or the window is closed. The arrow
/// keys tilt the phone, and "," and "." turn it. `onLine` gets what is typed into the terminal meanwhile.
void showInWindow(SimulatedPhone& phone, const std::function<void(std::string_view)>& onLine);

} // namespace tindrel::sim
