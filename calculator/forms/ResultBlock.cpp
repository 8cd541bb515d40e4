/*
 * Lays out result rows from top to bottom, with labels in the left half and values in the right,
 * and lets `y` grow by the height of each row.
 */
#include "calculator/forms/ResultBlock.h"

#include "graphics/QVFonts/BOX.h"
#include "graphics/SimpleGraphics.h"
#include "shell/G.h"
#include "shell/Utils/Utilities.h"

namespace tindrel {

ResultBlock::ResultBlock(std::span<const resultRow> rows)
{
    setName("RESULT");
    const double width = G::M.PROJW - 2 * G::formMargin;
    double y = 0;
    for (const resultRow& row : rows) {
        const bool labelled = row.t != G::EMPTY;
        // The first row has no line above it, as `y` is still 0.
        if (labelled && y > 0) {
            add(drawLine(0, y + G::SIZE(5), G::M.PROJW, y + G::SIZE(5), 0, G::SIZE(1)));
            y += G::SIZE(10);
        }
        const double labelHeight = labelled ? addText(concat(row.t, ":"), {G::formMargin, y}, width / 2) : 0;
        const double valueHeight =
            addText(concat(row.valueText(), " ", row.unit), {G::formMargin + width / 2, y}, width / 2.2);
        // The taller text counts, so that a wrapped label or value does not run into the next row.
        y += std::max(labelHeight, valueHeight);
    }
}

double ResultBlock::addText(std::string_view text, Point place, double width)
{
    // Escaped so that a character such as < is shown and not read as markup.
    auto& field = add(BOX::classicTextMultiLine({.txt = escapeHtml(text), .w = width, .Siz = G::SIZE(20)}));
    field.setPosition(place);
    return field.height();
}

} // namespace tindrel
