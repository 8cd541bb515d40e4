/*
 * Shows the list of shapes when its number is 0 and the form of one shape when it is positive; a
 * chosen shape or a switch of units goes through `Main::openGeometry`. A form is finished in the
 * callback of the drawing's loader, which stacks drawing, rows and result band by moving `nextY_`
 * down. Calculate hands the rows' values to `doCalculation` and shows the answer in a block below
 * the band. The circle has no band: each edit is converted at once and written back into the rows.
 */
#include "calculator/forms/GeometrySimple.h"

#include "calculator/forms/Catalogues.h"
#include "calculator/forms/ResultBlock.h"
#include "calculator/formulas/doCalculation.h"
#include "calculator/formulas/measureUnits.h"
#include "graphics/QVFonts/BOX.h"
#include "graphics/SimpleGraphics.h"
#include "graphics/svg/svgDraw.h"
#include "shell/Main.h"
#include "shell/Settings.h"
#include "shell/Utils/Utilities.h"
#include "widgets/Combos/listItemSelect.h"

namespace tindrel {
namespace {

constexpr std::string_view unitsEntry = "units";

headerObject shapeHeader()
{
    // The menu entry carries the id that `openShape` tests for; with `cancelIsBack` off, Clear
    // reaches the same listener instead of leaving the form.
    return {.dotmenu = {{std::string{unitsEntry}, getLang("SwitchMetricSystem")}},
            .haveSaveCancel = true,
            .cancelIsBack = false,
            .saveText = getLang("Calculate"),
            .cancelText = "Clear"};
}

std::string drawingOf(const formulaEntry& shape)
{
    return concat("app:/svg/Geometry/", shape.image, ".svg");
}

// Takes the input by value, because the unit may be overwritten and the catalogue is constant. The
// circle's area becomes a plain field in square metres or square feet, its diameter an
// `inputMetrics` or `inputImperial`; an angle keeps the unit it came with.
std::unique_ptr<InputRow> rowFor(formulaInput input)
{
    const bool metric = chosenUnitSystem() == UnitSystem::Metric;
    if (input.display == formulaInput::Display::area)
        input.unit = metric ? measureUnits::square_meter : measureUnits::square_feet;
    if (input.display != formulaInput::Display::twoline)
        return std::make_unique<inputClassic>(input);
    if (metric)
        return std::make_unique<inputMetrics>(input);
    return std::make_unique<inputImperial>(input);
}

} // namespace

GeometrySimple::GeometrySimple(int shape)
    : CatalogueScreen({"Geometry", shapeCatalogue(), Main::openGeometry}, shape, shapeHeader())
{
    if (showsForm())
        openShape();
    else
        buildList();
}

void GeometrySimple::buildList()
{
    addPanel(G::M.PROJH - G::headerTopHeight);
    for (int number = 0; const formulaEntry& shape : shapeCatalogue()) {
        // Raised before use, so that the first row gets 1: a number of 0 would open the list
        // again.
        ++number;
        auto& row =
            scm->CONTENTS.add<listItemSelect>(listItemSelect::Options{.ID = number,
                                                                      .titl = std::string{shape.title},
                                                                      .padding = G::SIZE(6),
                                                                      .gray = number % 2 == 0,
                                                                      .svg = drawingOf(shape),
                                                                      .imgw = G::SIZE(64),
                                                                      .imgh = G::SIZE(64)});
        row.setY(nextY_);
        nextY_ += row.getHeight();
        listen(row, ListingsEvents::SELECT_PRESSED,
               [](const ListingsEvents& choice) { Main::openGeometry(choice.JUSTID); });
    }
    scm->doScroll();
}

void GeometrySimple::openShape()
{
    addPanel(G::M.PROJH - G::headerTotalHeight);
    listen(header, HeaderMenuEvents::SAVE_PRESSED, [this] { calculate(); });
    listen(header, HeaderMenuEvents::THREEDOTS_SELECTED, [this](const HeaderMenuEvents& event) {
        if (event.threeDotsItemString == unitsEntry)
            switchUnits();
        else
            clear(); // the bottom bar's left half reports as a menu entry
    });
    // The rows wait for the drawing, since its scaled height decides where they start.
    loadSVGFile(*this, drawingOf(entry()), std::bind_front(&GeometrySimple::buildForm, this));
}

void GeometrySimple::buildForm(const std::vector<svgElement>& drawing)
{
    // Has to come first: it sets `nextY_` outright, and the later steps go on from there.
    addDrawing(drawing);
    if (!entry().subtitle.empty())
        stack(scm->CONTENTS.add(BOX::classicTextMultiLine({.txt = entry().subtitle, .Siz = G::SIZE(24)})));

    const bool isCircle = entry().Type == formulaEntry::Kind::classicspecial;
    for (const formulaInput& input : entry().input) {
        InputRow& row = addRow(rowFor(input));
        if (isCircle)
            listen(row, TxtEvents::TEXT_CHANGED, [this](const TxtEvents& edit) { convertCircle(edit); });
    }
    if (!isCircle)
        addResultBand();
    scm->reScroll();
}

void GeometrySimple::addDrawing(const std::vector<svgElement>& elements)
{
    auto& drawing = scm->CONTENTS.add<Container>();
    svgDraw renderer;
    for (const svgElement& item : elements)
        drawing.add(renderer.drawElement(item, item.fill, item.stroke, item.swidth));
    // Fits the drawing to the screen's width, so one 200 wide on a screen of 400 is doubled. The
    // scale is set before the height is read for `nextY_`.
    drawing.setScale(G::M.PROJW / drawing.width());
    drawing.setCached(true);
    nextY_ = drawing.height() + G::formMargin;
}

void GeometrySimple::addResultBand()
{
    const double top = nextY_ + G::SIZE(5);
    const double height = G::SIZE(40);
    scm->CONTENTS.add(drawRectangle(0, top, G::M.PROJW, height, G::mainColorDark));
    auto& title = scm->CONTENTS.add(BOX::classicTextSingleLine(
        {.txt = "Result", .w = G::M.PROJW, .Siz = G::SIZE(24), .Col = 0xFFFFFF, .Ali = Align::Center}));
    title.setY(top + (height - title.height()) / 2);
    nextY_ = top + height + G::formMargin;
}

void GeometrySimple::convertCircle(const TxtEvents& edit)
{
    // Listens before the conversion starts, so that an answer raised during the call is not
    // missed. Filling the rows raises no change event, so it does not start another conversion.
    listen(doCalculation::newDispecer(), CalculatorEvents::CONVERSIONSPECIAL_COMPLETED,
           [this](const CalculatorEvents& results) { fillRows(results); });
    doCalculation::doSpecialConversion(entry(), edit.Variable, edit.txt);
}

void GeometrySimple::calculate()
{
    ShapeValues values;
    // Values are matched to the formula by the row's name, which is the input's variable: the
    // acreage gives W and L. A field without a number counts as 0.
    for (const InputRow* const row : rows_)
        values.set(row->name(), row->getVal());
    listen(doCalculation::newDispecer(), CalculatorEvents::CALCULATE_COMPLETED,
           [this](const CalculatorEvents& results) { showResults(results); });
    doCalculation::doCalculus(entry(), values);
}

void GeometrySimple::showResults(const CalculatorEvents& results)
{
    removeResults();
    // `nextY_` is read but not moved on, so a new block takes the place of the one just removed.
    auto& block = makePosition(scm->CONTENTS.add<ResultBlock>(results.resultArray), 0, nextY_);
    results_ = &block;
    scm->reScroll();
    // Below the form the results would often lie under the bottom bar. The circle's block is empty.
    if (block.height() > 0)
        scm->scrollIntoView(block.y(), block.y() + block.height());
}

void GeometrySimple::removeResults()
{
    if (results_)
        results_->removeFromParent();
}

void GeometrySimple::clear()
{
    for (InputRow* const row : rows_)
        row->setVal(0);
    removeResults();
    scm->reScroll();
}

void GeometrySimple::switchUnits()
{
    // The setting changes first, because `rowFor` reads the unit system while the new form is
    // built.
    toggleSetting("MetricSystem");
    Main::openGeometry(current);
}

} // namespace tindrel
