#pragma once

#include <string>
#include <vector>

namespace tindrel::inline dornakUtils::inline Utilities {

/// One command of SVG path data.
struct pathCommand {
    /// The command's letter.
    char t = 'M';
    /// Its numbers, with commas between them.
    std::string v;

    /// The numbers as far as each can be read; 0 for one that cannot.
    [[nodiscard]] std::vector<double> numbers() const;
};

/// Splits path data into its commands. A comma or a minus sign parts two numbers; a blank parts nothing.
std::vector<pathCommand> readSVGPath(std::string_view data);

} // namespace tindrel::inline dornakUtils::inline Utilities
