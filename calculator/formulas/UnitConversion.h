#pragma once

#include "calculator/formulas/CalculatorEvents.h"

namespace tindrel {

/// A value in every unit of its quantity, under the units' codes: rounded for display, except in its own.
/// A code that the quantity lacks stands for its base unit.
std::vector<resultRow> inEveryUnit(std::string_view quantityId, std::string_view code, double value);

} // namespace tindrel
