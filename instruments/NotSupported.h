#pragma once

#include "shell/Scene.h"

// What a tool does on a phone that lacks a device it needs, or whose device refuses it.
namespace tindrel {

/// Tells the user.
void sayNotSupported();

/// Tells the user, and closes the screen a moment later. The message stays until it is answered.
void closeNotSupported(Scene& screen);

} // namespace tindrel
