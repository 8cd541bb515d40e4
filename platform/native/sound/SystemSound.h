/*
 * Declares the sound service that plays a file through a `Playback` tied to its owner.
 */
#pragma once

#include "runtime/devices/Services.h"

namespace tindrel::native {

class SystemSound final : public SoundService {
public:
    Connection play(Owner& owner, std::string_view locator,
                    std::function<void(const SoundEnd&)> done) override;
};

} // namespace tindrel::native
