#pragma once

#include "dimensioning/canvas/dimensionEditorToolbox.h"
#include "dimensioning/editor/OptionPanel.h"

#include <limits>

namespace tindrel {

class addInputNative;
class yesNo;

/// A panel as high as the canvas, with one item below the other and then Save and Cancel.
class FormPanel : public OptionPanel {
protected:
    FormPanel();

    // The captions are phrase ids.

    addInputNative& addField(std::string_view caption, std::string text, int lines = 1,
                             std::size_t mostBytes = std::numeric_limits<std::size_t>::max());
    /// A field for a text of the element.
    addInputNative& addElementField(std::string_view caption, std::string text, int lines = 1);
    yesNo& addToggle(std::string_view caption, bool on);
    void addButtons(Action save);

    /// Puts an item below the others.
    void place(DisplayObject& item);
    [[nodiscard]] static double itemWidth();

private:
    double nextY_;
};

/// The texts of a line or an angle. That of a line also has toggles for their background, and for making
/// the line horizontal or vertical.
class DimensionPanel : public FormPanel {
public:
    enum class Toggles { Without, With };

    DimensionPanel(dimensionEditorToolbox& canvas, Toggles toggles);
};

/// The text of a callout, and its number of pointers.
class CalloutPanel : public FormPanel {
public:
    explicit CalloutPanel(dimensionEditorToolbox& canvas);
};

class TitlePanel : public FormPanel {
public:
    TitlePanel(std::string title, std::function<void(std::string)> apply);
};

} // namespace tindrel
