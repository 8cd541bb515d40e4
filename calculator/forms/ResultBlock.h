#pragma once

#include "calculator/formulas/CalculatorEvents.h"
#include "runtime/display/Container.h"

namespace tindrel {

/// A shape's results as a table: each label beside its values, with lines between the labels.
class ResultBlock : public Container {
public:
    explicit ResultBlock(std::span<const resultRow> rows);

private:
    /// Gives the text's height.
    double addText(std::string_view text, Point place, double width);
};

} // namespace tindrel
