#pragma once

#include "dimensioning/canvas/dimensionEditorToolbox.h"
#include "dimensioning/editor/OptionPanel.h"

// The panels that style the active element and those that are drawn next. One touch chooses.
namespace tindrel {

class ColorPanel : public OptionPanel {
public:
    explicit ColorPanel(dimensionEditorToolbox& canvas);
};

/// A slider, for the line width or the text size.
class SizePanel : public OptionPanel {
public:
    struct Range {
        int min = 0;
        int max = 0;
    };

    SizePanel(Range range, int start, std::function<void(int)> apply);
};

/// The ends of a line on the left, and its line types on the right.
class LineStylePanel : public OptionPanel {
public:
    explicit LineStylePanel(dimensionEditorToolbox& canvas);

private:
    struct Column;

    /// Gives the place below the last cell.
    double addColumn(const Column& column);
};

} // namespace tindrel
