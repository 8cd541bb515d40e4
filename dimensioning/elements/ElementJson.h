#pragma once

#include "dimensioning/elements/DimensionElement.h"

#include <cstddef>
#include <optional>

namespace tindrel {

/// Far beyond what a hand draws, which is a hundred marks or so in some 25 KB. A stored text beyond either is
/// taken for damage rather than shown: its marks would take gigabytes to show. The bytes are those that the
/// app writes, so that whatever opens can be saved again. Within them, a text of a mark may be of any length.
constexpr std::size_t mostElementBytes = 4 << 20;
constexpr std::size_t mostElements = 2000;

/// Reads what can be read of a JSON array of element objects. A key that is missing or null leaves the
/// default, and a number that no photo could have is brought within bounds, however large. Nothing when the
/// text is no JSON array at all, holds a NUL byte, holds entries of which none is an object, holds an
/// element with a key of the wrong kind, or is too large, as it is or as the app would write it; none where
/// there is no text or the array is empty.
[[nodiscard]] std::optional<DimensionElements> elementsFromJson(std::string_view text);

std::string elementsToJson(const DimensionElements& elements);

} // namespace tindrel
