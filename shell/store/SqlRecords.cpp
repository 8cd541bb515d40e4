/*
 * Reads typed values out of a row, with a default in place of an error.
 */
#include "shell/store/SqlRecords.h"

#include "runtime/core/Arithmetic.h"

namespace tindrel {
namespace {

template <typename T>
T valueOf(const SqlRow& row, std::string_view column)
{
    const auto found = row.columns.find(column);
    // The stored type must match exactly, with no conversion: a REAL 3.0 read through integer
    // gives 0, and so does the text "3".
    const T* const value = found == row.columns.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
}

} // namespace

int SqlRow::integer(std::string_view column) const
{
    return toInt(static_cast<double>(valueOf<std::int64_t>(*this, column)));
}

std::string SqlRow::text(std::string_view column) const
{
    return valueOf<std::string>(*this, column);
}

} // namespace tindrel
