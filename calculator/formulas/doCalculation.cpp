/*
 * Has the solver that suits the operation compute the rows for an entry's id, then sends them as
 * one event through the dispatcher held in the resident `Engine`.
 */
#include "calculator/formulas/doCalculation.h"

#include "calculator/formulas/UnitConversion.h"
#include "runtime/Runtime.h"
#include "shell/Utils/Numbers.h"

namespace tindrel::doCalculation {
namespace {

struct Engine {
    std::unique_ptr<EventDispatcher> dispecer = std::make_unique<EventDispatcher>();
};

void answer(const CalculatorEvents& event)
{
    resident<Engine>().dispecer->dispatch(event);
}

} // namespace

EventDispatcher& newDispecer()
{
    // Assigning a fresh `Engine` destroys the old dispatcher, so a reference from an earlier call
    // must not be used after this one.
    return *(resident<Engine>() = {}).dispecer;
}

void doCalculus(const formulaEntry& entry, const ShapeValues& values)
{
    answer({.type = CalculatorEvents::CALCULATE_COMPLETED,
            .resultArray = solveShape(entry.Function, values, chosenUnitSystem())});
}

void doConversion(const formulaEntry& entry, std::string_view code, std::string_view typed)
{
    answer({.type = CalculatorEvents::CONVERSION_COMPLETED,
            .resultArray = inEveryUnit(entry.Function, code, getNumber(typed))});
}

void doSpecialConversion(const formulaEntry& entry, std::string_view code, std::string_view typed)
{
    // The code goes back with the answer whatever the entry is, but only the circle's id gets
    // rows.
    CalculatorEvents event{.type = CalculatorEvents::CONVERSIONSPECIAL_COMPLETED,
                           .resultString = std::string{code}};
    if (entry.Function == "1-5-circle")
        event.resultArray = solveCircle(code, getNumber(typed));
    answer(event);
}

} // namespace tindrel::doCalculation
