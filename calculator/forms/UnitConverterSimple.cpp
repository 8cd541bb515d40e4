/*
 * Shows a grid of quantities for number 0, or one plain field for each unit of the chosen
 * quantity. A tap on a tile opens the form through `Main::openUnits`. In the form, a committed
 * field sends its code and text to `doCalculation`, and the answer comes back as an event whose
 * results fill the rows.
 */
#include "calculator/forms/UnitConverterSimple.h"

#include "calculator/forms/Catalogues.h"
#include "calculator/formulas/doCalculation.h"
#include "runtime/files/PictureFiles.h"
#include "shell/Main.h"
#include "shell/Utils/Utilities.h"
#include "widgets/GraphicElements/Tiles.h"

namespace tindrel {

UnitConverterSimple::UnitConverterSimple(int quantity)
    : CatalogueScreen({"UnitConverter", quantityCatalogue(), Main::openUnits}, quantity)
{
    if (showsForm())
        buildForm();
    else
        buildGrid();
}

void UnitConverterSimple::buildGrid()
{
    constexpr int columns = 2;
    constexpr int rows = 4;
    const Point cell{G::M.PROJW / columns, (G::M.PROJH - G::headerTopHeight - G::formMargin) / rows};
    // The picture takes up at most 0.7 of the cell's height, which leaves room for the title, and
    // is never wider than the cell.
    const double pictureSize = std::min({roundHalfUp(0.7 * cell.y), cell.x, 2 * G::SIZE(128)});

    for (int index = 0; const formulaEntry& quantity : quantityCatalogue()) {
        const Picture picture = readPicture(concat("app:/units/", quantity.image, ".png"));
        auto& tile =
            CONTENTS.add<HomeButtonBitmap>(quantity.title, picture, cell.x, cell.y, pictureSize, G::SIZE(22));
        // Uses the index from 0, before it is raised below: the fifth tile has index 4, which
        // gives row 2 and column 0, and opens quantity 5.
        const int row = index / columns;
        makePosition(tile, index % columns * cell.x, G::headerTopHeight + row * cell.y);

        const int number = ++index;
        tile.setName(concat("b", std::to_string(number)));
        onTap(tile, [number] { Main::openUnits(number); });
    }
}

void UnitConverterSimple::buildForm()
{
    addPanel(G::M.PROJH - G::headerTopHeight);
    nextY_ = G::formMargin;
    for (const formulaInput& unit : entry().input) {
        listen(addRow(std::make_unique<inputClassic>(unit)), TxtEvents::TEXT_CHANGED,
               [this](const TxtEvents& edit) { convert(edit); });
    }
    scm->doScroll();
}

void UnitConverterSimple::convert(const TxtEvents& edit)
{
    // The listener has to be in place before the conversion is started, or an answer raised during
    // the call would be lost.
    listen(doCalculation::newDispecer(), CalculatorEvents::CONVERSION_COMPLETED,
           [this](const CalculatorEvents& results) { fillRows(results); });
    doCalculation::doConversion(entry(), edit.Variable, edit.txt);
}

} // namespace tindrel
