/*
 * Writes a token list as JSON and reads it back. Reading is strict: each record must name the same
 * kind that kindOf() finds for its text, and a single bad record rejects the whole list, so that
 * no shortened expression is ever loaded.
 */
#include "calculator/keypad/arithmetic/StoredFormula.h"

#include <nlohmann/json.hpp>

namespace tindrel {
namespace {

using Json = nlohmann::json;

std::string_view storedName(TokenKind kind)
{
    switch (kind) {
    case TokenKind::Number:
        return "number";
    case TokenKind::Operand:
        return "operand";
    case TokenKind::Open:
        return "open";
    case TokenKind::Close:
        return "close";
    case TokenKind::Symbol:
        return "symbol";
    case TokenKind::Special:
        return "special";
    // Neither kind can be read back: tokenFrom() accepts no record with this name.
    case TokenKind::Error:
    case TokenKind::None:
        break;
    }
    return "error";
}

std::optional<std::string> textMember(const Json& record, const char* name)
{
    // On a record that is no object, find() gives end(), so a bare 5 in the array is turned down
    // and does not throw.
    const auto member = record.find(name);
    if (member == record.end() || !member->is_string())
        return std::nullopt;
    return member->get<std::string>();
}

std::optional<formulaItem> tokenFrom(const Json& record)
{
    const auto val = textMember(record, "val");
    if (!val)
        return std::nullopt;

    // A token whose kind belies its text would be shown as one thing and reckoned as another.
    const TokenKind kind = kindOf(*val);
    // A missing "typ" fails here as well, for an empty optional equals no name.
    if (kind == TokenKind::Error || textMember(record, "typ") != storedName(kind))
        return std::nullopt;
    // "disp" alone may be absent; the token then shows its `val`.
    return formulaItem{kind, *val, textMember(record, "disp").value_or("")};
}

} // namespace

std::string formulaToJson(const Formula& formula)
{
    Json records = Json::array();
    for (const auto& [typ, val, disp] : formula)
        records.push_back({{"typ", storedName(typ)}, {"val", val}, {"disp", disp}});
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    return records.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Formula> formulaFromJson(std::string_view text)
{
    // With exceptions switched off, malformed text gives a discarded value, which is no array and
    // so fails the next test.
    const Json records = Json::parse(text, nullptr, false);
    if (!records.is_array() || records.empty())
        return std::nullopt;

    Formula formula;
    for (const Json& record : records) {
        auto token = tokenFrom(record);
        if (!token)
            return std::nullopt;
        formula.push_back(std::move(*token));
    }
    return formula;
}

} // namespace tindrel
