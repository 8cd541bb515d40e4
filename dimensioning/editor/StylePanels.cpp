/*
 * Builds the panels for colour, size and line style. Each constructor adds its cells or slider
 * first and lays the sheet last, when the height is known. A choice is applied to the canvas,
 * directly or through a callback, and then chosen() tells the holder to close the panel. The
 * position of a colour or picture in its table is the number handed to the canvas.
 */
#include "dimensioning/editor/StylePanels.h"

#include "dimensioning/elements/ColorStyles.h"
#include "graphics/SimpleGraphics.h"
#include "shell/G.h"
#include "shell/MyEvents/MyEvents.h"
#include "shell/Utils/Utilities.h"
#include "widgets/choosers/sliderz.h"

#include <algorithm>

namespace tindrel {
namespace {

/// The pictures are drawn in a box of this size: as polygons or, where they begin with "M", as path data.
constexpr Rect cellBox{0, 0, 300, 80};

/// By `arrowStyle`.
constexpr std::array<std::string_view, 7> capPictures{
    "285,40 210,16 210,34 90,34 90,16 15,40 90,64 90,46 210,46 210,64",
    "285,64 285,16 228.745,34 71.25,34 15,16 15,64 71.25,46 228.755,46",
    "273,10 273,34 27,34 27,10 15,10 15,70 27,70 27,46 273,46 273,70 285,70 285,10",
    "285,34 261,34 261,10 249,10 249,34 50.637,34 50.637,10 38.637,10 38.637,34 15,34 15,46 38.637,46 "
    "38.637,70 50.637,70 50.637,46 249,46 249,70 261,70 261,46 285,46",
    "285,40 210,16 210,34 15,34 15,46 210,46 210,64",
    "15,34 285,34 285,46 15,46",
    "M90,64L15,40l75-24V64z M210,64l75-24l-75-24V64z",
};

/// By `lineType`.
constexpr std::array<std::string_view, 4> lineTypePictures{
    "12,34 288,34 288,46 12,46",
    "M24,46H12V34h12V46z M48,34H36v12h12V34z M72,34H60v12h12V34z M96,34H84v12h12V34z M120,34h-12v12h12V34z "
    "M144,34h-12v12h12V34z M168,34h-12v12h12V34z M192,34h-12v12h12V34z M216,34h-12v12h12V34z "
    "M240,34h-12v12h12V34z M264,34h-12v12h12V34z M288,34h-12v12h12V34z",
    "M49,46H13V34h36V46z M109,34H73v12h36V34z M169,34h-36v12h36V34z M229,34h-36v12h36V34z "
    "M289,34h-36v12h36V34z",
    "M72,46H60V34h12V46z M48,34H12v12h36V34z M144,34h-12v12h12V34z M120,34H84v12h36V34z "
    "M216,34h-12v12h12V34z M192,34h-36v12h36V34z M288,34h-12v12h12V34z M264,34h-36v12h36V34z",
};

// The five margins are two on the left, one between the columns and two on the right. With a PROJW
// of 640 and a margin of 20, a cell is 270 wide; the columns start at 40 and 330, and the second
// ends at 600.
double cellWidth()
{
    return (G::M.PROJW - 5 * G::formMargin) / 2;
}

std::unique_ptr<Container> makeCell(std::string_view picture, Color color)
{
    auto cell = std::make_unique<Container>();
    cell->add(drawRoundedRectangle(0, 0, cellBox.width, cellBox.height, 0xEEEEEE, cellBox.height / 4,
                                   0x000000, G::SIZE(1)));
    cell->add(picture.starts_with('M') ? drawPath(picture, color) : drawPolygon(picture, color));
    // The scale applies to both directions, so a cell 270 wide has a scale of 0.9 and is 72 high
    // instead of 80.
    cell->setScale(cellWidth() / cellBox.width);
    return cell;
}

} // namespace

ColorPanel::ColorPanel(dimensionEditorToolbox& canvas)
{
    constexpr int columns = 4;
    // The 12 colours fill 3 rows. The division drops any remainder, so a palette that is not a
    // multiple of 4 would have a last row that the sheet's height leaves out.
    constexpr int rows = ColorStyles::getNumElements() / columns;
    const double margin = G::formMargin;
    // Seven margins are taken off: two at each side and three between the squares. With a PROJW of
    // 640 and a margin of 20, a side is 125 and a step 145, so the last square runs from 475 to
    // 600.
    const double side = (G::M.PROJW - (columns + 3) * margin) / columns;
    const double step = side + margin;

    for (int index = 0; index < ColorStyles::getNumElements(); ++index) {
        // Index 6 gives row 1, column 2.
        const auto [row, column] = std::div(index, columns);
        auto& square = add(
            drawRectangleBordered(0, 0, side, side, ColorStyles::getColorStyle(index), 0x000000, G::SIZE(1)));
        square.setPosition({2 * margin + column * step, margin + row * step});
        square.setName("color" + std::to_string(index));
        onTap(square, [this, &canvas, index] {
            canvas.setColor(index);
            chosen();
        });
    }
    addSheet(margin + rows * step);
}

SizePanel::SizePanel(Range range, int start, std::function<void(int)> apply)
{
    // The default sizes follow the photo's, and may lie beyond the slider's ends.
    auto& slider = add<sliderz>(sliderz::Options{.min = range.min,
                                                 .max = range.max,
                                                 .init = std::clamp(start, range.min, range.max),
                                                 .l = std::to_string(range.min),
                                                 .r = std::to_string(range.max)});
    makePosition(slider, G::formMargin, G::formMargin);
    // The value is applied when the slider reports it as completed, and before chosen(), whose
    // listeners may rely on it.
    listen(slider, SliderzEvents::VALUE_COMPLETED,
           [this, apply = std::move(apply)](const SliderzEvents& event) {
               apply(event.newValue);
               chosen();
           });
    addSheet(slider.height() + 2 * G::formMargin);
}

// One column of cells and what a tap in it does. The pictures are a view, so their table must
// outlive the call; both tables here are constants with static storage.
struct LineStylePanel::Column {
    std::string_view name;
    std::span<const std::string_view> pictures;
    Color color = 0;
    double x = 0;
    std::function<void(int)> apply;
};

LineStylePanel::LineStylePanel(dimensionEditorToolbox& canvas)
{
    // This column alone sets the sheet's height, as its 7 cells reach further down than the 4 of
    // the other. If the line types ever outnumbered the caps, the larger height would have to be
    // used.
    const double height = addColumn({.name = "caps",
                                     .pictures = capPictures,
                                     .color = 0xCC0000,
                                     .x = 2 * G::formMargin,
                                     .apply = [&canvas](int id) { canvas.setCaps(id); }});
    addColumn({.name = "lineType",
               .pictures = lineTypePictures,
               .color = 0x009900,
               .x = 3 * G::formMargin + cellWidth(),
               .apply = [&canvas](int id) { canvas.setLineStyle(id); }});
    addSheet(height);
}

double LineStylePanel::addColumn(const Column& column)
{
    double y = G::formMargin;
    // The id counts along with the table and is what the canvas receives, so reordering the
    // pictures would change what a tap selects.
    for (int id = 0; const std::string_view picture : column.pictures) {
        auto& cell = makePosition(add(makeCell(picture, column.color)), column.x, y);
        cell.setName(concat(column.name, std::to_string(id)));
        // Each cell keeps its own copy of the callback, because the column is a temporary of the
        // constructor.
        onTap(cell, [this, apply = column.apply, id] {
            apply(id);
            chosen();
        });
        // The scaled height counts here: at a scale of 0.9 and a margin of 20, the cells start at
        // 20, 112, 204 and so on.
        y += cellBox.height * cell.scaleY() + G::formMargin;
        ++id;
    }
    return y;
}

} // namespace tindrel
