#pragma once

#include "calculator/keypad/calcButtonDefs.h"
#include "runtime/display/Container.h"

namespace tindrel {

/// The keys of a table, filling w x h with a gap between neighbours. It passes their ICON_PRESSED on.
class KeyGrid : public Container {
public:
    KeyGrid(const calcButtonDefs::Table& table, double w, double h, double gap);
};

} // namespace tindrel
