#pragma once

#include "calculator/keypad/saved/SavedCalculations.h"
#include "shell/Scene.h"

namespace tindrel {

class listItemSelectCalcLib;
class VScroller;

/// The list of saved calculations. A choice raises `ListingsEvents::SELECT_PRESSED` with the formula in
/// `STRING_ID` and the stored text in `TYPE`. With or without one, BACK_PRESSED ends it; see `openPage`.
class LibraryComboCalcScene : public Scene {
public:
    LibraryComboCalcScene();

    void cancelit() override;

private:
    void addRows(const std::vector<SavedCalculations::Entry>& entries);
    void addReadFailure();
    void deleteRow(listItemSelectCalcLib& row, int id);
    void holdWhileMoving();

    VScroller& scm;
    Connection settling_;
};

} // namespace tindrel
