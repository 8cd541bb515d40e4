/*
 * Serves tools that consist of a catalogue and numbered forms: number 0 shows the catalogue, and
 * from 1 on the form of that entry. A form calls addPanel first, then stacks its rows in the
 * panel, and fillRows later writes the calculated values into them by name.
 */
#include "calculator/forms/CatalogueScreen.h"

#include "shell/Utils/Utilities.h"

#include <algorithm>

namespace tindrel {
namespace {

const formulaEntry& entryAt(std::span<const formulaEntry> catalogue, int number)
{
    // Numbers start at 1, so entry 1 is at index 0; 0 has no entry and must not get here.
    return catalogue[static_cast<std::size_t>(number - 1)];
}

} // namespace

CatalogueScreen::CatalogueScreen(const Tool& tool, int number, const headerObject& formHeader)
    : ToolScreen(headerFor(tool, number, formHeader)), current(number), tool_(tool)
{
}

void CatalogueScreen::cancelit()
{
    ToolScreen::cancelit();
    if (showsForm())
        tool_.open(0);
}

const formulaEntry& CatalogueScreen::entry() const
{
    return entryAt(tool_.catalogue, current);
}

void CatalogueScreen::addPanel(double height)
{
    scm = &makePosition(CONTENTS.add<VScroller>(G::M.PROJW, height), 0, G::headerTopHeight);
}

void CatalogueScreen::stack(DisplayObject& object)
{
    makePosition(object, G::formMargin, nextY_);
    // The next object starts where this one ends: after heights of 80 and 120, nextY_ has grown by
    // 200.
    nextY_ += object.height();
}

InputRow& CatalogueScreen::addRow(std::unique_ptr<InputRow> row)
{
    InputRow& added = scm->CONTENTS.add(std::move(row));
    stack(added);
    rows_.push_back(&added);
    return added;
}

void CatalogueScreen::fillRows(const CalculatorEvents& results)
{
    for (InputRow* const row : rows_) {
        const auto result = std::ranges::find(results.resultArray, row->name(), &resultRow::t);
        // The row named by resultString keeps its text, and so does a row without a result.
        if (result != results.resultArray.end() && row->name() != results.resultString)
            row->setVal(result->v);
    }
}

headerObject CatalogueScreen::headerFor(const Tool& tool, int number, headerObject formHeader)
{
    if (number == 0)
        return {.title = getLang(tool.titlePhrase)};
    formHeader.title = concat(getLang(tool.titlePhrase), " - ", entryAt(tool.catalogue, number).title);
    return formHeader;
}

} // namespace tindrel
