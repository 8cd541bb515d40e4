/*
 * Keeps the screen awake by a request on the session bus.
 */
#pragma once

#include "runtime/devices/Services.h"

namespace tindrel::native {

class InhibitedScreenSaver final : public ScreenSaver {
public:
    void keepAwake() override;
};

} // namespace tindrel::native
