#pragma once

#include "calculator/formulas/CalculatorEvents.h"
#include "calculator/formulas/ShapeFormulas.h"
#include "calculator/formulas/formulaEntry.h"

/// The engine behind the geometry calculator and the unit converter. Each operation answers with one event
/// before it returns; an id that it does not know gives no rows.
///
///     listen(doCalculation::newDispecer(), CalculatorEvents::CONVERSION_COMPLETED, handler);
///     doCalculation::doConversion(entry, "FT", "12");
namespace tindrel::doCalculation {

/// Replaces the `dispecer`, the dispatcher of the answers, so that no earlier caller hears the next one.
EventDispatcher& newDispecer();

/// A shape's results in the units of the setting `MetricSystem`, which its values are in too.
void doCalculus(const formulaEntry& entry, const ShapeValues& values);

/// A value, typed in the unit of that code, in every unit of its quantity.
void doConversion(const formulaEntry& entry, std::string_view code, std::string_view typed);

/// A circle's area "A", circumference "C" and diameter "D", unrounded, from the one of that code.
void doSpecialConversion(const formulaEntry& entry, std::string_view code, std::string_view typed);

} // namespace tindrel::doCalculation
