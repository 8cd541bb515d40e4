#pragma once

#include "instruments/camera/CameraConnection.h"

namespace tindrel {

/// The icon over a camera picture that switches its torch, centred on its origin. The camera must stay for
/// as long as the switch does.
class FlashSwitch : public Container {
public:
    explicit FlashSwitch(CameraConnection& camera);

private:
    Container& addIcon(std::string_view glyph);
    void show(bool flashison);

    /// The icons for "off" and "on".
    Container& fl1 = addIcon("noflash");
    Container& fl2 = addIcon("flash");
};

} // namespace tindrel
