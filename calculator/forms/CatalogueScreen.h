#pragma once

#include "calculator/forms/InputRows.h"
#include "calculator/formulas/CalculatorEvents.h"
#include "shell/home/ToolScreen.h"
#include "widgets/scrolling/VScroller.h"

namespace tindrel {

/// What the unit converter and the geometry calculator share: each shows either its catalogue or the form
/// of one entry, and moves between the two by opening itself anew.
class CatalogueScreen : public ToolScreen {
public:
    /// From a form it goes back to the catalogue.
    void cancelit() override;

protected:
    struct Tool {
        std::string_view titlePhrase;
        std::span<const formulaEntry> catalogue;
        void (*open)(int number);
    };

    /// Entries count from 1; 0 shows the catalogue. Only a form gets the rest of `formHeader`.
    CatalogueScreen(const Tool& tool, int number, const headerObject& formHeader = {});

    [[nodiscard]] bool showsForm() const { return current > 0; }
    /// Only of a form.
    [[nodiscard]] const formulaEntry& entry() const;

    /// Makes `scm`, below the header's title.
    void addPanel(double height);
    /// Places an object of the panel at the margin, below what is there.
    void stack(DisplayObject& object);
    InputRow& addRow(std::unique_ptr<InputRow> row);
    /// Shows each result in the row of its code, except that of `resultString`.
    void fillRows(const CalculatorEvents& results);

    /// The entry's number, or 0.
    const int current;
    /// The scroll panel.
    VScroller* scm = nullptr;
    /// Where the panel's next object goes.
    double nextY_ = 0;
    std::vector<InputRow*> rows_;

private:
    static headerObject headerFor(const Tool& tool, int number, headerObject formHeader);

    Tool tool_;
};

} // namespace tindrel
