#pragma once

namespace tindrel {

/// Puts the app on the stage of the current runtime, which starts it.
void launch();

} // namespace tindrel
