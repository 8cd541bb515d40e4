#pragma once

#include "runtime/display/Container.h"

namespace tindrel {

class TextField;

/// One right-aligned line of the calculator's display, which never runs into its neighbours. A text that
/// is too long is set smaller. At the least size it wraps, and only its last lines stay in view,
/// behind an ellipsis.
class DisplayLine : public Container {
public:
    DisplayLine(double width, double size, double leastSize);

    void show(std::string_view text);

private:
    void shrinkToOneLine();

    TextField& field_;
    TextField& ellipsis_;
    Rect box_;
    double size_;
    double leastSize_;
};

} // namespace tindrel
