/*
 * Checks what elementsFromJson makes of good, odd and damaged texts, and that elementsToJson
 * writes what can be read again. A number out of range is brought within its bounds and an
 * unusable item may be passed over, but a value of the wrong kind, a NUL byte or more than the
 * bounds allow gives nullopt for the whole text, good elements included. The tests of size measure
 * with elementsToJson, so they depend on its output being the same, byte for byte, each time.
 */
#include "dimensioning/elements/ElementJson.h"
#include "shell/Utils/Texts.h"

#include <gmock/gmock.h>

namespace tindrel {
namespace {

TEST(ElementJson, KeepsEveryStoredKey)
{
    const std::string stored =
        R"([{"tip":"text","x1":1,"y1":2,"x2":3,"y2":4,"x3":-1,"y3":-1,"lineWidth":5,"lineType":2,)"
        R"("arrowStyle":6,"colorStyle":11,"textSize":24,"textDesc":"3\" <b> & °","textComm":"a\nb",)"
        R"("textBack":true,"attachments":[{"x":7,"y":8.5}]}])";

    const DimensionElements elements = elementsFromJson(stored).value();
    ASSERT_EQ(elements.size(), 1U);
    EXPECT_EQ(elements[0].calloutBox(), (Rect{1, 2, 2, 2}));
    EXPECT_EQ(elements[0].textDesc, "3\" <b> & °");
    // Compared byte for byte, so the order of the keys, the bare °, the -1 of x3 and y3 and the
    // fraction of 8.5 all have to survive.
    EXPECT_EQ(elementsToJson(elements), stored);
    EXPECT_EQ(elementsToJson({}), "[]");
}

TEST(ElementJson, ReadsWhatItCanOfDamagedElements)
{
    // In the array null, 7 and [] are passed over. A null value leaves its key at the default, and
    // -2.9 is cut towards zero to -2. An attachment needs both its numbers: the stray "z" does no
    // harm, but the points lacking an x or a y are dropped rather than filled in.
    const DimensionElements elements = elementsFromJson(R"([
        {},
        null, 7, [],
        {"x1": -2.9, "y1": null, "x2": 1e999, "lineWidth": -4, "textSize": 1e12, "textDesc": null, "textBack": null},
        {"tip": "text", "attachments": [{"x": 1, "y": 2, "z": "3"}, {"x": 1}, {"x": null, "y": 2}]},
        {"tip": "circle", "attachments": null}
    ])")
                                           .value();

    const DimensionElements expected{
        {},
        {.x1 = -2, .x2 = 131'072, .lineWidth = 0, .textSize = 2000},
        {.tip = "text", .attachments = {{1, 2}}},
        {.tip = "circle"},
    };
    EXPECT_EQ(elements, expected);
}

TEST(ElementJson, ANumberTooLargeIsBroughtWithinBoundsHoweverLarge)
{
    // Pointers to members let one loop try each number in each field. A negative number is
    // expected to give the least value, so -1e309 makes x1 -131'072 but lineWidth 0.
    const struct {
        const char* key;
        int DimensionElement::*member;
        int least;
        int most;
    } fields[]{
        {"x1", &DimensionElement::x1, -131'072, 131'072},
        {"y1", &DimensionElement::y1, -131'072, 131'072},
        {"x2", &DimensionElement::x2, -131'072, 131'072},
        {"y2", &DimensionElement::y2, -131'072, 131'072},
        {"x3", &DimensionElement::x3, -131'072, 131'072},
        {"y3", &DimensionElement::y3, -131'072, 131'072},
        {"lineWidth", &DimensionElement::lineWidth, 0, 2000},
        {"lineType", &DimensionElement::lineType, -131'072, 131'072},
        {"arrowStyle", &DimensionElement::arrowStyle, -131'072, 131'072},
        {"colorStyle", &DimensionElement::colorStyle, -131'072, 131'072},
        {"textSize", &DimensionElement::textSize, 0, 2000},
    };
    // Too large for a double, for a long double too, and for anything: all alike.
    const std::string before = R"([{"x1":1,"textDesc":"2 m"},{"tip":"text","textComm":"c",)";
    const DimensionElement line{.x1 = 1, .textDesc = "2 m"};
    const std::string digits = '1' + std::string(5000, '0');
    // 11897e4928 and 11898e4928 lie on either side of 1.18973e4932, about the largest long double
    // of 80 or 128 bits, so a reader that turns to the wider type still meets one that fits and
    // one that does not.
    for (const std::string& large : {std::string{"1e309"},
                                     {"1.18e4932"},
                                     {"11897e4928"},
                                     {"11898e4928"},
                                     {"1.19e4933"},
                                     {"1e99999"},
                                     {"0.0000012e99999"},
                                     digits}) {
        for (const bool negative : {false, true}) {
            const std::string number = (negative ? "-" : "") + large;
            const std::string what = number.substr(0, 20);
            for (const auto& [key, member, least, most] : fields) {
                const auto elements = elementsFromJson(before + '"' + key + "\":" + number + "}]");
                DimensionElement expected{.tip = "text", .textComm = "c"};
                expected.*member = negative ? least : most;
                EXPECT_THAT(elements, testing::Optional(testing::ElementsAre(line, expected))) << key << what;
            }
            const double far = negative ? -131'072 : 131'072;
            const auto pointers = elementsFromJson(
                concat(before, R"("attachments":[{"x":)", number, R"(,"y":2},{"x":1,"y":)", number, "}]}]"));
            EXPECT_THAT(pointers,
                        testing::Optional(testing::ElementsAre(
                            line, testing::Field(&DimensionElement::attachments,
                                                 testing::ElementsAre(Point{far, 2}, Point{1, far})))))
                << what;
        }
    }

    // Such a number in a text is no number, and one too small to tell from 0 is 0.
    EXPECT_THAT(elementsFromJson(
                    R"([{"textDesc":"1e99999 -1e99999\" 1e99999","attachments":[{"x":1e-99999,"y":2}]}])"),
                testing::Optional(testing::ElementsAre(
                    DimensionElement{.textDesc = R"(1e99999 -1e99999" 1e99999)", .attachments = {{0, 2}}})));
    EXPECT_EQ(elementsFromJson(R"([{"x1":1e99999e5}])"), std::nullopt) << "no number at all";
}

TEST(ElementJson, AKeyOfTheWrongKindIsDamaged)
{
    // The good element in front does not save the text. ReadsWhatItCanOfDamagedElements lets null
    // stand for textBack or for attachments, but here 0 for textBack and a null within the
    // attachments are both refused.
    for (const std::string key :
         {R"("x1":"100")", R"("x1":true)", R"("lineWidth":[1])", R"("colorStyle":{})", R"("tip":3)",
          R"("textDesc":5)", R"("textComm":false)", R"("textBack":1)", R"("textBack":0)",
          R"("textBack":"true")", R"("attachments":{"x":1,"y":2})", R"("attachments":"")",
          R"("attachments":[5])", R"("attachments":[null])", R"("attachments":[[1,2]])",
          R"("attachments":[{"x":"7","y":8}])", R"("attachments":[{"x":7,"y":false}])",
          // Any number where none belongs, however large.
          R"("tip":1e99999)", R"("textDesc":1e99999)", R"("textComm":-1e99999)", R"("textBack":1e99999)",
          R"("attachments":1e99999)", R"("attachments":[1e99999])"}) {
        const std::string text = R"([{"x1":1,"textDesc":"2 m"},{"tip":"text",)" + key + "}]";
        EXPECT_EQ(elementsFromJson(text), std::nullopt) << key;
    }
}

TEST(ElementJson, AnythingButAnArrayHoldsNoElements)
{
    // The last text opens 100'000 arrays and closes none. A reader that calls itself for each
    // level could run out of stack before it finds the text unfinished.
    for (const std::string& text :
         {std::string{"null"}, {R"({"a":{}})"}, {"[{}"}, {"[\"\xFF\"]"}, std::string(100'000, '[')})
        EXPECT_EQ(elementsFromJson(text), std::nullopt) << text.substr(0, 10);
    EXPECT_THAT(elementsFromJson(""), testing::Optional(testing::IsEmpty())) << "a row without elements";
}

TEST(ElementJson, AnArrayWithoutOneElementIsDamaged)
{
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // Left open, so that the checks below can close it with or without an object. It holds 100'000
    // scalars: "[0" and 99'999 times ",1" make 200'000 bytes.
    std::string scalars = "[0";
    while (scalars.size() < 200'000)
        scalars += ",1";
    // An object counts only directly in the outer array, so "[[{}]]" has no element although there
    // is an object in it.
    for (const std::string& text : {std::string{"[1,2,3]"},
                                    {"[null]"},
                                    {R"(["a"])"},
                                    {"[[]]"},
                                    {"[[{}]]"},
                                    {R"([true, 1.5, "", [], [{"x1":1}]])"},
                                    deep,
                                    scalars + ']'})
        EXPECT_EQ(elementsFromJson(text), std::nullopt) << text.substr(0, 10);

    // One object is an element, even an empty one.
    EXPECT_THAT(elementsFromJson(" [ ] "), testing::Optional(testing::IsEmpty()));
    EXPECT_THAT(elementsFromJson("[{}]"), testing::Optional(testing::ElementsAre(DimensionElement{})));
    EXPECT_THAT(elementsFromJson(scalars + ",{}]"), testing::Optional(testing::SizeIs(1)));
}

TEST(ElementJson, MoreMarksThanAProjectHoldsAreDamaged)
{
    std::string most = "[{}";
    // Starts at 1 for the "{}" already in the text.
    for (std::size_t count = 1; count < mostElements; ++count)
        most += ",{}";
    // Only objects count towards the bound: the 1 and the [] after the last of them are passed
    // over, while one more {} loses the whole list, not just the surplus.
    EXPECT_THAT(elementsFromJson(most + ",1,[]]"), testing::Optional(testing::SizeIs(mostElements)));
    EXPECT_EQ(elementsFromJson(most + ",{}]"), std::nullopt);
}

TEST(ElementJson, ATextOfAnyLengthWithinTheBoundsIsReadWhole)
{
    // Longer than its field takes, in letters of one byte, of two, and of four.
    constexpr std::size_t longer = DimensionElement::mostTextBytes + 2000;
    std::string greek;
    std::string emoji;
    while (greek.size() < longer)
        greek += "λ";
    while (emoji.size() < longer)
        emoji += "🙂";
    for (const std::string& text : {std::string(longer, 'x'), greek, emoji}) {
        for (const auto member : {&DimensionElement::textDesc, &DimensionElement::textComm}) {
            DimensionElements elements{{.x1 = 1}, {.tip = "text"}};
            elements[1].*member = text;
            // Equality after the way there and back shows that the text is neither cut at
            // mostTextBytes nor broken within a letter of several bytes.
            EXPECT_EQ(elementsFromJson(elementsToJson(elements)), elements) << text.size();
        }
    }

    // One text as long as all the marks of a project may be.
    DimensionElement one{.tip = "text"};
    // With its text still empty, the length of the element is all overhead, and each "x" adds one
    // byte because it needs no escape. An overhead of 150 under a bound of 1000 would leave 850.
    one.textDesc.assign(mostElementBytes - elementsToJson({one}).size(), 'x');
    ASSERT_EQ(elementsToJson({one}).size(), mostElementBytes);
    EXPECT_THAT(elementsFromJson(elementsToJson({one})), testing::Optional(testing::ElementsAre(one)));
}

TEST(ElementJson, MarksTooLongToBeSavedAgainAreDamaged)
{
    // As many elements with long texts as the bound holds, as the app writes them; the comments of the last
    // fill it to the byte.
    const DimensionElement full{.textDesc = std::string(DimensionElement::mostTextBytes, 'x')};
    // In an array each element takes its own length and a comma or bracket, which is the length of
    // an array of one less 1; one more bracket is left over. Were the array of one 101 bytes long
    // and the bound 1000, then 999 / 100 gives 9 elements in 901 bytes, and a rest of 99.
    DimensionElements longest((mostElementBytes - 1) / (elementsToJson({full}).size() - 1), full);
    std::size_t rest = mostElementBytes - elementsToJson(longest).size();
    // Fills from the back, so the comment of the first element stays empty as long as the last
    // ones take up the rest. The change to the front element below counts on that to add exactly
    // one byte.
    for (auto element = longest.rbegin(); rest > 0; ++element) {
        element->textComm.assign(std::min(rest, DimensionElement::mostTextBytes), 'y');
        rest -= element->textComm.size();
    }
    const std::string written = elementsToJson(longest);
    ASSERT_EQ(written.size(), mostElementBytes);
    EXPECT_EQ(elementsFromJson(written), longest);
    // A blank after the array is valid JSON, so it is its one byte over the bound that makes the
    // difference.
    EXPECT_EQ(elementsFromJson(written + ' '), std::nullopt);

    // Without the keys that hold their defaults a text is shorter than the app writes it: one byte more
    // would be too long to be saved again.
    longest.front().textComm = "y";
    std::string compact;
    for (const DimensionElement& element : longest) {
        // The texts hold nothing but "x" and "y", so they can go between the quotes without
        // escaping.
        compact += concat(compact.empty() ? "[" : ",", R"({"textDesc":")", element.textDesc,
                          R"(","textComm":")", element.textComm, R"("})");
    }
    compact += ']';
    ASSERT_LT(compact.size(), mostElementBytes);
    EXPECT_EQ(elementsFromJson(compact), std::nullopt);
}

TEST(ElementJson, ATextWithANulByteIsDamaged)
{
    using namespace std::string_literals;
    const std::string line = R"([{"x1":1,"textDesc":"2 m"}])";
    // The s suffix keeps the NUL, at which a plain literal would end. The cut after 9 bytes falls
    // behind "1," and so puts it between two keys. Where a complete array comes first, as in
    // "[]\0", a reader that stops at the NUL would wrongly find the text good.
    for (const std::string& text : {"\0"s, "\0"s + line, line.substr(0, 9) + '\0' + line.substr(9),
                                    R"([{"textDesc":"2)"s + '\0' + R"( m"}])", line + '\0',
                                    line + '\0' + line, "[]\0"s, "[]\0[{}]"s, line + " \0 "s})
        EXPECT_EQ(elementsFromJson(text), std::nullopt) << testing::PrintToString(text);
}

} // namespace
} // namespace tindrel
