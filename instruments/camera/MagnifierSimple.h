#pragma once

#include "instruments/camera/PreviewScreen.h"

namespace tindrel {

/// The magnifier: the camera's picture at a zoom of 1 to 8.
class MagnifierSimple : public PreviewScreen {
public:
    MagnifierSimple();
};

} // namespace tindrel
