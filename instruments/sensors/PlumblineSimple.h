#pragma once

#include "shell/home/ToolScreen.h"

namespace tindrel {

/// The plumb bob: it hangs from the centre of a half protractor, and swings with the phone's pitch.
class PlumblineSimple : public ToolScreen {
public:
    PlumblineSimple();
};

} // namespace tindrel
