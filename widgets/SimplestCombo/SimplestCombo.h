#pragma once

#include "runtime/text/TextField.h"
#include "widgets/SimplestCombo/SimplestComboList.h"

namespace tindrel {

/// The compact combo box. A tap drops its list down, or up where there is more room. A choice raises
/// `SimpleComboEvents::SIMPLE_COMBO_CHANGED`.
class SimplestCombo : public Container {
public:
    SimplestCombo(std::vector<SimpleComboEntry> entries, double w, int defID = 0);

    /// The id of the entry that is shown.
    [[nodiscard]] int getVal() const { return id_; }
    /// Raises no event.
    void setVal(int id);

private:
    [[nodiscard]] Rect roomForList() const;
    void openList();
    void swapText(const SimpleComboEvents& choice);

    std::vector<SimpleComboEntry> entries_;
    TextField* text_ = nullptr;
    int id_ = 0;
};

} // namespace tindrel
