#pragma once

#include "dimensioning/elements/DimensionElement.h"

#include <optional>

namespace tindrel {

/// Reads what can be read of a JSON array of element objects. A key that is missing or of the wrong type
/// leaves the default, and a number that no photo could have is brought within bounds. Nothing when the
/// text is no JSON array at all, holds a NUL byte, or holds entries of which none is an object; none where
/// there is no text or the array is empty.
[[nodiscard]] std::optional<DimensionElements> elementsFromJson(std::string_view text);

std::string elementsToJson(const DimensionElements& elements);

} // namespace tindrel
