#pragma once

#include "dimensioning/canvas/dimensionEditorToolbox.h"
#include "shell/home/ToolScreen.h"

namespace tindrel {

class PanelHolder;
class ToolBars;

/// The editor of the project `G::activeDimensionImage`: the canvas, framed by the header, the tool bars
/// and their option panels.
class ImageDimensionsSimpleEditToolbox : public ToolScreen {
public:
    ImageDimensionsSimpleEditToolbox();

    /// Returns to the project list; it asks first when there are unsaved changes, and waits for a save.
    void cancelit() override;

    /// An open panel counts: it may hold a text that is being typed.
    [[nodiscard]] bool hasUnsavedWork() const;

private:
    using Mode = dimensionEditorToolbox::Mode;

    explicit ImageDimensionsSimpleEditToolbox(Project project);

    /// Acts on a button of a bar or a report of the canvas.
    void handleIcon(std::string_view icon);
    void togglePanel(std::string_view icon);
    void switchTo(Mode mode);
    void retitle(std::string title);
    void askToDeleteElement();
    void askToClearAll();
    void save();
    void leave();

    dimensionEditorToolbox& canvas_;
    PanelHolder& panels_;
    ToolBars& bars_;
    bool changesMade = false;
    /// From the tap on the save button until the save has failed or the screen has closed.
    bool saving_ = false;
};

} // namespace tindrel
