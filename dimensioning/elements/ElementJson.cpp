#include "dimensioning/elements/ElementJson.h"

#include "runtime/core/Arithmetic.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>

namespace tindrel {
namespace {

/// Reads into `long double`: one number too large for a `double` must not cost a project all its elements
/// (see also `withOverflowsWithinReach`).
using StoredJson =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, long double>;
using Json = nlohmann::ordered_json;

/// Twice the longest side that a JPEG can have.
constexpr int farthest = 131'072;
constexpr int largestSize = 2000;

struct NumberField {
    const char* key;
    int DimensionElement::*member;
    int least = -farthest;
    int most = farthest;
};

constexpr std::array<NumberField, 11> numberFields{{
    {"x1", &DimensionElement::x1},
    {"y1", &DimensionElement::y1},
    {"x2", &DimensionElement::x2},
    {"y2", &DimensionElement::y2},
    {"x3", &DimensionElement::x3},
    {"y3", &DimensionElement::y3},
    {"lineWidth", &DimensionElement::lineWidth, 0, largestSize},
    {"lineType", &DimensionElement::lineType},
    {"arrowStyle", &DimensionElement::arrowStyle},
    {"colorStyle", &DimensionElement::colorStyle},
    {"textSize", &DimensionElement::textSize, 0, largestSize},
}};

/// Null where there is none.
const StoredJson& memberOf(const StoredJson& object, const char* key)
{
    static const StoredJson none;
    const auto found = object.find(key);
    return found == object.end() ? none : *found;
}

/// A key that holds a value of another kind than the element's field would be read as the default, and the
/// next save would write that over it. Null holds no value to lose, and leaves the default as a missing key
/// does.
bool ofKind(const StoredJson& value, bool (StoredJson::*kind)() const noexcept)
{
    return (value.*kind)() || value.is_null();
}

double numberIn(const StoredJson& value, int least = -farthest, int most = farthest)
{
    return static_cast<double>(std::clamp<long double>(value.get<long double>(), least, most));
}

[[nodiscard]] bool readNumber(const StoredJson& value, int& number, int least, int most)
{
    if (value.is_number())
        number = toInt(numberIn(value, least, most));
    return ofKind(value, &StoredJson::is_number);
}

[[nodiscard]] bool readText(const StoredJson& value, std::string& text)
{
    if (value.is_string())
        value.get_to(text);
    return ofKind(value, &StoredJson::is_string);
}

/// The app has only ever written `true` or `false` here, so a 1 is no flag of its.
[[nodiscard]] bool readFlag(const StoredJson& value, bool& flag)
{
    if (value.is_boolean())
        value.get_to(flag);
    return ofKind(value, &StoredJson::is_boolean);
}

/// A pointer without both of its numbers has no place, and is passed over; what else a record holds is not
/// the pointer's.
[[nodiscard]] bool readPointers(const StoredJson& records, std::vector<Point>& pointers)
{
    if (!records.is_array())
        return records.is_null();
    for (const StoredJson& record : records) {
        if (!record.is_object())
            return false;
        const StoredJson& x = memberOf(record, "x");
        const StoredJson& y = memberOf(record, "y");
        if (!ofKind(x, &StoredJson::is_number) || !ofKind(y, &StoredJson::is_number))
            return false;
        if (x.is_number() && y.is_number())
            pointers.push_back({numberIn(x), numberIn(y)});
    }
    return true;
}

/// Nothing when a key holds a value of the wrong kind.
std::optional<DimensionElement> readElement(const StoredJson& object)
{
    DimensionElement element;
    bool sound = readText(memberOf(object, "tip"), element.tip) &&
                 readText(memberOf(object, "textDesc"), element.textDesc) &&
                 readText(memberOf(object, "textComm"), element.textComm) &&
                 readFlag(memberOf(object, "textBack"), element.textBack) &&
                 readPointers(memberOf(object, "attachments"), element.attachments);
    for (const auto& [key, member, least, most] : numberFields)
        sound = sound && readNumber(memberOf(object, key), element.*member, least, most);
    if (!sound)
        return std::nullopt;
    return element;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// Whether the token is a number as JSON writes one: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view token)
{
    std::size_t at = token.starts_with('-') ? 1 : 0;
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < token.size() && isDigit(token[at]))
            ++at;
        return at - from;
    };
    const std::size_t whole = at;
    if (digits() == 0 || (token[whole] == '0' && at - whole > 1))
        return false;
    if (at < token.size() && token[at] == '.' && (++at, digits() == 0))
        return false;
    if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
        ++at;
        if (at < token.size() && (token[at] == '+' || token[at] == '-'))
            ++at;
        if (digits() == 0)
            return false;
    }
    return at == token.size();
}

/// The power of ten of the first digit that is not 0, of a number in JSON's form with such a digit: so
/// positive for one too large for a `long double`, and negative for one too small.
long leadingPower(std::string_view number)
{
    constexpr long far = 1'000'000'000;
    const std::size_t mark = number.find_first_of("eE");
    const std::string_view digits = number.substr(0, mark);
    long exponent = 0;
    if (mark != std::string_view::npos) {
        const std::string_view written = number.substr(mark + 1);
        const bool below = written.starts_with('-');
        for (const char c : written.substr(written.starts_with('-') || written.starts_with('+') ? 1 : 0))
            exponent = std::min(far, exponent * 10 + (c - '0'));
        exponent = below ? -exponent : exponent;
    }
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::size_t first = digits.find_first_of("123456789");
    const long place =
        first < point ? static_cast<long>(point - first) - 1 : -static_cast<long>(first - point);
    return exponent + place;
}

bool overflows(std::string_view token)
{
    if (!isJsonNumber(token))
        return false;
    long double value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    return error == std::errc::result_out_of_range && leadingPower(token) > 0;
}

/// Where the string that starts at `quote` ends, just after its closing quote.
std::size_t endOfString(std::string_view text, std::size_t quote)
{
    std::size_t at = quote + 1;
    while (at < text.size() && text[at] != '"')
        at += text[at] == '\\' ? 2 : 1;
    return std::min(at + 1, text.size());
}

/// What a number too large for a `long double` is read as: one of the same sign that even a `double` holds,
/// and that lies beyond every field's range.
constexpr std::string_view beyondEveryRange = "1e300";

/// The parser refuses a whole text for one number too large even for a `long double`, as 1e99999. Such a
/// number is read as one that it can read and that is as far beyond every range, so that it is brought
/// within bounds as 1e309 is, and is of the wrong kind in a key that holds no number, as any number is.
/// Nothing when the text holds none.
std::optional<std::string> withOverflowsWithinReach(std::string_view text)
{
    std::optional<std::string> mended;
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '"') {
            at = endOfString(text, at);
            continue;
        }
        if (text[at] != '-' && !isDigit(text[at])) {
            ++at;
            continue;
        }
        const std::size_t end = std::min(text.find_first_not_of("0123456789+-.eE", at), text.size());
        if (overflows(text.substr(at, end - at))) {
            if (!mended)
                mended.emplace();
            mended->append(text.substr(copied, at - copied));
            mended->append(text[at] == '-' ? "-" : "").append(beyondEveryRange);
            copied = end;
        }
        at = end;
    }
    if (mended)
        mended->append(text.substr(copied));
    return mended;
}

/// Writes 12, not 12.0.
Json coordinate(double value)
{
    return toInt(value) == value ? Json(toInt(value)) : Json(value);
}

Json writeElement(const DimensionElement& element)
{
    Json object{{"tip", element.tip}};
    for (const NumberField& field : numberFields)
        object[field.key] = element.*field.member;
    object["textDesc"] = element.textDesc;
    object["textComm"] = element.textComm;
    object["textBack"] = element.textBack;
    Json& records = object["attachments"] = Json::array();
    for (const auto [x, y] : element.attachments)
        records.push_back({{"x", coordinate(x)}, {"y", coordinate(y)}});
    return object;
}

} // namespace

std::optional<DimensionElements> elementsFromJson(std::string_view text)
{
    if (text.empty())
        return DimensionElements{}; // stored without elements, so there are none to lose
    // The parser takes a NUL byte for the end of the text, and would read what comes before it alone.
    if (text.find('\0') != std::string_view::npos)
        return std::nullopt;
    // Before the parse, which would cost many times the size of the text.
    if (text.size() > mostElementBytes)
        return std::nullopt;
    const std::optional<std::string> mended = withOverflowsWithinReach(text);
    const StoredJson array = StoredJson::parse(mended ? std::string_view{*mended} : text, nullptr, false);
    if (!array.is_array())
        return std::nullopt;
    DimensionElements elements;
    for (const StoredJson& entry : array) {
        if (!entry.is_object())
            continue;
        if (elements.size() == mostElements)
            return std::nullopt;
        auto element = readElement(entry);
        if (!element)
            return std::nullopt;
        elements.push_back(std::move(*element));
    }
    // Entries of which not one is an element are damage, and no list of them.
    if (elements.empty() && !array.empty())
        return std::nullopt;
    // The app writes every key, so a text that leaves out those that hold their defaults is shorter than a
    // save would make it, and may be too long to be saved again.
    if (elementsToJson(elements).size() > mostElementBytes)
        return std::nullopt;
    return elements;
}

std::string elementsToJson(const DimensionElements& elements)
{
    Json array = Json::array();
    for (const DimensionElement& element : elements)
        array.push_back(writeElement(element));
    return array.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace tindrel
