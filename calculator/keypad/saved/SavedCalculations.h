#pragma once

#include <optional>
#include <string>
#include <vector>

/// The table `Calculations`.
namespace tindrel::SavedCalculations {

struct Entry {
    int id;
    /// As it is stored.
    std::string json;
    /// Its formula line; nothing when the stored text is no list of tokens.
    std::optional<std::string> formula;
};

/// Sorted by formula, the unreadable ones last. Nothing when the table cannot be read.
std::optional<std::vector<Entry>> readAll();

[[nodiscard]] bool add(const std::string& json);
[[nodiscard]] bool remove(int id);

} // namespace tindrel::SavedCalculations
