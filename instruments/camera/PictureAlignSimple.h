#pragma once

#include "instruments/camera/PreviewScreen.h"

namespace tindrel {

/// Picture align: a cross-hair over the camera's picture that stays level however the phone is pitched.
class PictureAlignSimple : public PreviewScreen {
public:
    PictureAlignSimple();

private:
    void setUp();
};

} // namespace tindrel
