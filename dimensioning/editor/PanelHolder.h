#pragma once

#include "dimensioning/editor/OptionPanel.h"

namespace tindrel {

/// Slides one option panel at a time out from behind the tool bar. It closes the panel when that is done,
/// and passes on `PanelEvents::CHOSEN`.
class PanelHolder : public Container {
public:
    /// Opens such a panel in place of any other; if the one of that name is open already, closes it.
    template <std::derived_from<OptionPanel> Panel, typename... Arguments>
    void toggle(std::string_view name, Arguments&&... arguments)
    {
        if (name == activeOption)
            close();
        else
            open(name, std::make_unique<Panel>(std::forward<Arguments>(arguments)...));
    }

    [[nodiscard]] bool isOpen() const { return !activeOption.empty(); }

private:
    void open(std::string_view name, std::unique_ptr<OptionPanel> panel);
    void close();

    /// The name of the open panel, or "".
    std::string activeOption;
};

} // namespace tindrel
