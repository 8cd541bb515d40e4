#pragma once

#include "shell/Scene.h"

namespace tindrel {

struct ChoiceEntry {
    std::string titl;   ///< the label
    int dataa = 0;      ///< the id
    std::string dataas; ///< a text that goes with it
    int fnt = 1;
};

/// A row of the choice list. Its first tap raises `ListingsEvents::SELECT_PRESSED` with the entry's id in
/// `JUSTID`, and its text, "_" and id in `STRING_ID`.
class listItemSelect2 : public Container {
public:
    listItemSelect2(const ChoiceEntry& entry, bool gray);

    [[nodiscard]] double getHeight() const { return height_; }

private:
    double height_ = 0;
    Connection tap_;
};

/// The full-screen choice list. A choice raises `ListingsEvents::SELECT_PRESSED` with the entry's id in
/// `ID`, its label in `STRING_ID` and its text in `TYPE`. With or without one, BACK_PRESSED ends it.
class selectionScene : public Scene {
public:
    explicit selectionScene(std::span<const ChoiceEntry> entries);

    void cancelit() override;
};

} // namespace tindrel
