#pragma once

#include "dimensioning/canvas/dimensionEditorToolbox.h"

#include <map>

namespace tindrel {

/// The editor's five tool bars along the bottom edge, one for each mode of the canvas. One is in view.
/// They pass on the `HeaderMenuEvents::ICON_PRESSED` of their buttons.
class ToolBars : public Container {
public:
    using Mode = dimensionEditorToolbox::Mode;

    ToolBars();

    /// Slides the bar in view out, and the bar of that mode in.
    void show(Mode mode);

private:
    void addBar(Mode mode, std::initializer_list<std::string_view> icons);

    std::map<Mode, DisplayObject*> bars_;
    Mode shown_ = Mode::Idle;
};

} // namespace tindrel
