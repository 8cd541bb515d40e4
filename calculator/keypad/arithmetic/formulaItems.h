#pragma once

#include "calculator/keypad/arithmetic/formulaItem.h"

#include <optional>

namespace tindrel {

/// The expression that is being entered, and the one that was evaluated last. The app has one of these, a
/// resident, so that a calculation can still be saved after the calculator was closed and opened again.
class formulaItems {
public:
    /// Empties the list, but keeps what was noted for saving.
    void init() { formula.clear(); }
    void setFormula(Formula tokens) { formula = std::move(tokens); }
    [[nodiscard]] const Formula& tokens() const { return formula; }

    /// Notes the list for saving, until the next token is added.
    void saveFormula();
    /// What was noted, as JSON; empty when there is nothing.
    [[nodiscard]] const std::string& getLastFormula() const { return lastformula; }

    [[nodiscard]] std::size_t getNoOfItems() const { return formula.size(); }
    /// Of the n-th token from the end; `None` where the list is shorter.
    [[nodiscard]] TokenKind getLastType(std::size_t n = 1) const;
    [[nodiscard]] std::string getLastValue() const;
    /// The index of the "(" that the last token closes; nothing when it closes none.
    [[nodiscard]] std::optional<std::size_t> findLastOpen() const;

    // A token's kind follows from its text.

    void addNew(std::string_view val);
    void addNewAt(std::string_view val, std::size_t index);
    void updateAt(std::string_view val, std::size_t index);
    void updateLast(std::string_view val, std::string disp = {});
    void removeLast() { formula.pop_back(); }

private:
    Formula formula;
    std::string lastformula;
};

} // namespace tindrel
