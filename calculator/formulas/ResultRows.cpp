/*
 * Turns a formula's values into display rows, with the unit system fixed at construction. Each
 * method adds a labelled row and, where there are related units, further rows under `G::EMPTY`, so
 * the order of the calls is the order on the screen.
 */
#include "calculator/formulas/ResultRows.h"

#include "calculator/formulas/conversions.h"
#include "calculator/formulas/measureUnits.h"
#include "runtime/core/Arithmetic.h"
#include "shell/G.h"
#include "shell/Utils/Numbers.h"

namespace tindrel {

using namespace conversions;

void ResultRows::length(std::string_view label, double value)
{
    plain(label, value, metric_ ? measureUnits::meter : measureUnits::feet);
    // Goes around `plain` to keep the value unrounded, since `feetsToString` writes it as feet and
    // inches.
    if (!metric_)
        rows_.push_back({.t = G::EMPTY, .v = value, .feetAndInches = true});
}

void ResultRows::area(std::string_view label, double value)
{
    plain(label, value, metric_ ? measureUnits::square_meter : measureUnits::square_feet);
    // The value is in square feet, so dividing by the feet in a square metre comes in as well: 9
    // square feet give 1 square yard.
    if (!metric_)
        plain(G::EMPTY, value * SQMeter2SQYard / SQMeter2SQFoot, measureUnits::square_yard);
}

void ResultRows::land(std::string_view label, double value)
{
    // Metric values are already in square metres, hence the divisor 1.
    plain(label, value * SQMeter2acre / (metric_ ? 1 : SQMeter2SQFoot), measureUnits::acre);
}

void ResultRows::volume(std::string_view label, double value)
{
    plain(label, value, metric_ ? measureUnits::cubic_meter : measureUnits::cubic_feet);
    if (metric_) {
        plain(G::EMPTY, value * CubMeter2Liter, measureUnits::liter);
    } else {
        plain(G::EMPTY, value * CubMeter2CubicYard / CubMeter2CubFoot, measureUnits::cubic_yard);
        plain(G::EMPTY, value * CubMeter2USGallon / CubMeter2CubFoot, measureUnits::usGallon);
    }
}

void ResultRows::angle(std::string_view label, double radians)
{
    plain(label, toDegrees(radians), measureUnits::degree);
}

void ResultRows::plain(std::string_view label, double value, std::string_view unit)
{
    rows_.push_back({label, roundNumExtra(value), unit});
}

} // namespace tindrel
