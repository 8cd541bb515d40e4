/*
 * Cuts SVG path data into command letters with their numbers as text, which `numbers` later turns
 * into values.
 */
#include "shell/Utils/PathData.h"

#include "shell/Utils/Numbers.h"
#include "shell/Utils/Texts.h"

namespace tindrel::inline dornakUtils::inline Utilities {
namespace {

bool isOneOf(char c, std::string_view characters)
{
    return characters.find(c) != std::string_view::npos;
}

} // namespace

std::vector<double> pathCommand::numbers() const
{
    std::vector<double> result;
    // Splitting an empty text would give one empty piece, and a command without numbers, such as
    // Z, would seem to have a 0.
    for (const std::string_view piece : v.empty() ? std::vector<std::string_view>{} : split(v, ','))
        result.push_back(leadingNumber(piece).value_or(0));
    return result;
}

std::vector<pathCommand> readSVGPath(std::string_view data)
{
    std::vector<pathCommand> commands;
    for (const char c : data) {
        if (isOneOf(c, "MmZzLlHhVvCcSsQqTtAa")) {
            commands.push_back({c});
        } else if (!commands.empty() && !isOneOf(c, " \n\r\t")) {
            std::string& numbers = commands.back().v;
            // Only a minus right after a digit starts a new number: "10-5" becomes "10,-5", while
            // "1e-5" stays whole.
            if (c == '-' && !numbers.empty() && isOneOf(numbers.back(), "0123456789"))
                numbers += ',';
            numbers += c;
        }
    }
    return commands;
}

} // namespace tindrel::inline dornakUtils::inline Utilities
