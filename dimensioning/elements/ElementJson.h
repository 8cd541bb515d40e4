#pragma once

#include "dimensioning/elements/DimensionElement.h"

#include <optional>

namespace tindrel {

/// Reads what can be read of a JSON array of element objects. A key that is missing or of the wrong type
/// leaves the default, and a number that no photo could have is brought within bounds. Nothing when the
/// text is no JSON array at all or holds a NUL byte; none where there is no text.
[[nodiscard]] std::optional<DimensionElements> elementsFromJson(std::string_view text);

std::string elementsToJson(const DimensionElements& elements);

} // namespace tindrel
