/*
 * Reads, adds and deletes the saved calculations. The stored text is kept beside the formula line
 * made from it, so an entry that cannot be parsed still has its id and can be listed and deleted.
 */
#include "calculator/keypad/saved/SavedCalculations.h"

#include "calculator/keypad/arithmetic/StoredFormula.h"
#include "shell/Utils/Texts.h"
#include "shell/store/SQLClass.h"

#include <algorithm>
#include <array>

namespace tindrel::SavedCalculations {
namespace {

Entry entryOf(const SqlRow& row)
{
    Entry entry{.id = row.integer("id"), .json = row.text("calculation")};
    if (const auto formula = formulaFromJson(entry.json))
        entry.formula = getFormulaString(*formula);
    return entry;
}

std::pair<bool, std::string> sortKey(const Entry& entry)
{
    // False sorts before true, which puts readable entries first, ordered without regard to case.
    // Unreadable ones all share one key, and the stable sort keeps them in the order of the query.
    return {!entry.formula, lowerCase(entry.formula.value_or(""))};
}

} // namespace

std::optional<std::vector<Entry>> readAll()
{
    const SqlRows rows = SQLClass::getAllResultsPrivate("select * from `Calculations`");
    if (SQLClass::lastReadFailed())
        return std::nullopt;

    std::vector<Entry> entries;
    std::ranges::transform(rows, std::back_inserter(entries), entryOf);
    std::ranges::stable_sort(entries, {}, sortKey);
    return entries;
}

bool add(const std::string& json)
{
    const std::array statements{
        SqlCompleteStatement{"insert into `Calculations`(`calculation`) values (?);", {json}}};
    return SQLClass::doInsertStatementsSettingsPrivate(statements);
}

bool remove(int id)
{
    return SQLClass::doUpdateStatement({"delete from `Calculations` where `id`=?", {std::int64_t{id}}});
}

} // namespace tindrel::SavedCalculations
