#pragma once

#include "runtime/core/Events.h"

#include <array>

/// The permissions that the app asks for as it starts.
namespace tindrel::StartPermissions {

inline constexpr std::array<std::string_view, 2> AllPerms{"android.permission.WRITE_EXTERNAL_STORAGE",
                                                          "android.permission.CAMERA"};

/// The dispatcher of the answer, `AuthEvents`. A new one takes its place once it has answered.
EventDispatcher& dispecer();

/// Answers exactly once, perhaps before it returns: listen first.
void startMe();

} // namespace tindrel::StartPermissions
