#pragma once

#include "calculator/formulas/formulaEntry.h"

namespace tindrel {

/// The unit converter's quantities, in the order of their tiles.
std::span<const formulaEntry> quantityCatalogue();

/// The geometry calculator's shapes, in the order of its list.
std::span<const formulaEntry> shapeCatalogue();

} // namespace tindrel
