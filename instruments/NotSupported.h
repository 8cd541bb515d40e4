#pragma once

#include "shell/Scene.h"

// What a tool does on a phone that lacks a device it needs, or whose device refuses it.
namespace tindrel {

/// Tells the user, and reports which device it was.
void sayNotSupported(std::string_view device);

/// Tells the user, and closes the screen a moment later. The message stays until it is answered.
void closeNotSupported(Scene& screen, std::string_view device);

} // namespace tindrel
