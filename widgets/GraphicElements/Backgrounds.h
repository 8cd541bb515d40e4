#pragma once

#include "runtime/display/Container.h"

namespace tindrel {

/// The root of a screen or a pop-up: it covers all above the banner, and takes the touches meant for what
/// lies below.
class ContentsWithBackground : public Container {
public:
    explicit ContentsWithBackground(Color color = 0xFFFFFF, double alpha = 1);
};

/// The plate behind an input field or a combo box.
class inputBackgrnd : public Container {
public:
    inputBackgrnd(double w, double h) { setSize(w, h); }

    void setSize(double w, double h);
};

} // namespace tindrel
