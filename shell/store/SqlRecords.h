#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace tindrel {

/// NULL, INTEGER, REAL or TEXT.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

/// An SQL text and the values of its "?" marks, in order.
struct SqlCompleteStatement {
    std::string sqlText;
    std::vector<SqlValue> sqlParams;
};

struct SqlRow {
    std::map<std::string, SqlValue, std::less<>> columns;

    [[nodiscard]] bool empty() const { return columns.empty(); }

    /// 0 where the column is missing or holds no whole number. It saturates.
    [[nodiscard]] int integer(std::string_view column) const;
    /// Empty where the column is missing or holds no text.
    [[nodiscard]] std::string text(std::string_view column) const;
};

using SqlRows = std::vector<SqlRow>;

} // namespace tindrel
