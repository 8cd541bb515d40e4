#pragma once

#include "calculator/keypad/arithmetic/formulaItem.h"

namespace tindrel {

/// The value of the tokens, or NaN unless all of them reduce to one finite number. Any list will do.
///
/// Percentages bind first, then powers and roots, then products, then sums. A percentage is a share of the
/// number before its operator: 200 + 10% is 220, and 200 x 10% is 200 x 20. There is one level of groups,
/// though the root of a plain number may stand inside one.
double evaluate(Formula formula);

} // namespace tindrel
