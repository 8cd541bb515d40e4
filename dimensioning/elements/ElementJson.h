#pragma once

#include "dimensioning/elements/DimensionElement.h"

#include <optional>

namespace tindrel {

/// Reads what can be read of a JSON array of element objects. A key that is missing or null leaves the
/// default, and a number that no photo could have is brought within bounds. Nothing when the text is no JSON
/// array at all, holds a NUL byte, holds entries of which none is an object, or holds an element with a key
/// of the wrong kind; none where there is no text or the array is empty.
[[nodiscard]] std::optional<DimensionElements> elementsFromJson(std::string_view text);

std::string elementsToJson(const DimensionElements& elements);

} // namespace tindrel
