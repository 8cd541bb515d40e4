#pragma once

#include "calculator/keypad/arithmetic/formulaItem.h"

#include <optional>

// A saved calculation is a JSON array with an object for each token: {"typ":"number","val":"2","disp":""}.
namespace tindrel {

std::string formulaToJson(const Formula& formula);

/// Nothing unless the text holds at least one token, and tokens only. Their order is not checked.
std::optional<Formula> formulaFromJson(std::string_view text);

} // namespace tindrel
