#pragma once

#include "shell/Scene.h"

// What a tool does on a phone that lacks a device it needs, or whose device refuses it.
namespace tindrel {

/// Tells the user.
void sayNotSupported();

/// Tells the user, and closes the screen a moment later. The message stays until it is answered. A screen
/// that lacks two devices tells of them once, and closes a moment after the first.
void closeNotSupported(Scene& screen);

} // namespace tindrel
