#pragma once

#include <string>

namespace tindrel {

// What a row of a fault test prints where it fails, read from what the simulator wrote.

/// What the fault library tells of the first allocation that it failed: its number, size and kind, and
/// where it gives one, the stack: the functions of the program and of the libraries, the innermost first.
std::string allocationThatFailed(const std::string& errors);

/// Where the simulator ended of its own accord: an exception that nothing caught, or what the sanitizers
/// found, with the app's part of the stack.
std::string howItEnded(const std::string& errors);

/// The texts in an answer to `look`, bar those of the home screen, which lies under all.
std::string textsOnScreen(const std::string& seen);

} // namespace tindrel
