#pragma once

#include <string_view>

namespace tindrel {

/// Writes a line to the debug trace: the logging category "tindrel", which is off by default.
void trace(std::string_view line);

} // namespace tindrel
