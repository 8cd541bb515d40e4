#include "dimensioning/elements/ElementJson.h"

#include "runtime/core/Arithmetic.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace tindrel {
namespace {

/// Reads into `long double`: one number too large for a `double` must not cost a project all its elements.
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
    const StoredJson array = StoredJson::parse(text, nullptr, false);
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
