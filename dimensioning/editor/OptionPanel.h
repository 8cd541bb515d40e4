#pragma once

#include "runtime/display/Container.h"

namespace tindrel {

/// The end of an option panel.
struct PanelEvents {
    using Type = EventType<PanelEvents>;
    /// The user's choice has been applied to the canvas.
    static constexpr Type CHOSEN{"CHOSEN"};
    static constexpr Type CANCELLED{"CANCELLED"};

    Type type;
};

/// A white sheet of options that slides up out of the editor's tool bar. It raises `PanelEvents`.
class OptionPanel : public Container {
public:
    /// Of the sheet: what is on it may stick out.
    [[nodiscard]] double sheetHeight() const { return sheetHeight_; }

protected:
    /// Lays the sheet under what the panel holds.
    void addSheet(double height);
    void chosen() { dispatch(PanelEvents{PanelEvents::CHOSEN}); }

private:
    double sheetHeight_ = 0;
};

} // namespace tindrel
