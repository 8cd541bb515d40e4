/*
 * Turns each key into an edit of the shared token list, judged mainly by the kind of the last
 * token. Keys that would break the order of tokens fall through without effect. Whether a group is
 * open is remembered beside the list, so the edits that open, close or take back a bracket must
 * keep the two in step.
 */
#include "calculator/keypad/arithmetic/KeyRules.h"

#include "calculator/keypad/arithmetic/KeyIds.h"
#include "shell/Utils/Texts.h"

#include <algorithm>

namespace tindrel {
namespace {

using enum TokenKind;

bool isPartOfNumber(std::string_view key)
{
    const bool digit = key.size() == 1 && key[0] >= '0' && key[0] <= '9';
    return digit || key == KeyIds::doubleZero || key == KeyIds::point;
}

bool worksOnResult(std::string_view key)
{
    return kindOf(key) == Operand || key == KeyIds::inverse || key == KeyIds::root || key == KeyIds::square ||
           key == KeyIds::cube;
}

bool hasOpenAsLastBracket(const Formula& formula)
{
    const auto bracket = std::find_if(formula.rbegin(), formula.rend(), [](const formulaItem& token) {
        return token.typ == Open || token.typ == Close;
    });
    return bracket != formula.rend() && bracket->typ == Open;
}

} // namespace

void KeyRules::apply(std::string_view key, std::string_view result)
{
    // With 8 as the result, "+" gives 8 + while a digit starts a new number. The result must be in
    // the list before the key is handled, as the handlers below look only at the tokens.
    if (lastIs(None) && worksOnResult(key) && result != "0")
        items_.addNew(result);

    if (isPartOfNumber(key))
        typeIntoNumber(key);
    else if (kindOf(key) == Operand)
        enterOperand(key);
    else if (key == calcSymbols::open)
        openGroup();
    else if (key == calcSymbols::close)
        closeGroup();
    else if (key == calcSymbols::PI)
        enterPi();
    else if (key == KeyIds::sign)
        changeSign();
    else if (key == KeyIds::percent)
        enterPercent();
    else if (key == KeyIds::square)
        enterPower(calcSymbols::squared);
    else if (key == KeyIds::cube)
        enterPower(calcSymbols::cubed);
    else if (key == KeyIds::inverse)
        invert();
    else if (key == KeyIds::root)
        takeRoot();
}

void KeyRules::removeLast()
{
    // Read before the removal, which changes the last token. From √√( one press takes away all
    // three tokens.
    const bool wasOpen = lastIs(Open);
    items_.removeLast();
    // A root sign never stands without its group.
    while (wasOpen && items_.getLastValue() == calcSymbols::sqrt)
        items_.removeLast();
    // Taking back a ")" opens its group again: (3 + 4) becomes (3 + 4, and can be typed on.
    isOpened = hasOpenAsLastBracket(items_.tokens());
}

void KeyRules::startOver(Formula tokens)
{
    items_.setFormula(std::move(tokens));
    isOpened = false;
}

void KeyRules::typeIntoNumber(std::string_view key)
{
    // Keys are appended unchecked, so a second point gets in, and getVal() reads only as far as
    // it. After a ")", π, % or a power the key is ignored, since a number needs an operator before
    // it.
    if (lastIs(Number))
        items_.updateLast(concat(items_.getLastValue(), key));
    else if (lastIs(Operand) || lastIs(Open))
        items_.addNew(key);
    else if (lastIs(None) && key != KeyIds::doubleZero)
        items_.addNew(key == KeyIds::point ? "0." : key);
}

void KeyRules::enterOperand(std::string_view operand)
{
    // A second operator replaces the first, so 5 + followed by x is 5 x.
    if (lastIs(Operand))
        items_.updateLast(operand);
    else if (!lastIs(None) && !lastIs(Open))
        items_.addNew(operand);
}

void KeyRules::openGroup()
{
    // A group inside an open one is refused, because evaluate() knows one level only.
    if (isOpened || !awaitsValue())
        return;
    items_.addNew(calcSymbols::open);
    isOpened = true;
}

void KeyRules::closeGroup()
{
    // Neither () nor (2 + can be closed, as the last token must end a value.
    if (!isOpened || !(lastIs(Number) || lastIs(Symbol) || lastIs(Special)))
        return;
    items_.addNew(calcSymbols::close);
    isOpened = false;
}

void KeyRules::enterPi()
{
    if (awaitsValue())
        items_.addNew(calcSymbols::PI);
}

void KeyRules::changeSign()
{
    if (!lastIs(Number))
        return;
    // The minus belongs to the number's text and is no operator: 5 becomes -5, and then 5 again.
    const std::string number = items_.getLastValue();
    items_.updateLast(number.starts_with('-') ? number.substr(1) : concat("-", number));
}

void KeyRules::enterPercent()
{
    // A percentage needs the number it is a share of, as in 200 + 10. After (3) + 10 the third
    // token from the end is a bracket, and the key does nothing.
    if (lastIs(Number) && items_.getLastType(2) == Operand && items_.getLastType(3) == Number)
        items_.addNew(calcSymbols::perc);
}

void KeyRules::enterPower(std::string_view power)
{
    // A power cannot follow a power: after 5² the last token is neither a number, π nor a bracket.
    if (endsInPlainValue() || lastIs(Close))
        items_.addNew(power);
}

void KeyRules::invert()
{
    // 4 becomes (1 ÷ 4); the brackets keep a preceding operator from binding to the 1 alone.
    if (endsInPlainValue()) {
        wrapLast({calcSymbols::open, "1", calcSymbols::division});
        return;
    }
    auto start = items_.findLastOpen();
    if (!start)
        return;

    // The group's root signs are part of what is inverted.
    const auto follows = [&](std::string_view symbol) {
        // The first test keeps the index from running below 0 when the group begins the list.
        return *start > 0 && items_.tokens()[*start - 1].is(symbol);
    };
    while (follows(calcSymbols::sqrt))
        --*start;

    // A divisor becomes a factor, for 2 ÷ 1 ÷ (4) is not 2 ÷ (1 ÷ 4).
    if (follows(calcSymbols::division)) {
        items_.updateAt(calcSymbols::multiplication, *start - 1);
    } else {
        // The "1" moves the group along by one, so the sign goes in just after it: 5 + √(4)
        // becomes 5 + 1 ÷ √(4).
        items_.addNewAt("1", *start);
        items_.addNewAt(calcSymbols::division, *start + 1);
    }
}

void KeyRules::takeRoot()
{
    // 16 becomes √(16), whereas a group that is already there only gets the sign before its
    // bracket.
    if (endsInPlainValue())
        wrapLast({calcSymbols::sqrt, calcSymbols::open});
    else if (const auto start = items_.findLastOpen())
        items_.addNewAt(calcSymbols::sqrt, *start);
}

/// Puts those tokens before the last one, and a ")" after it.
void KeyRules::wrapLast(std::initializer_list<std::string_view> before)
{
    // The text must be copied out before its token is removed.
    const std::string value = items_.getLastValue();
    items_.removeLast();
    for (const std::string_view val : before)
        items_.addNew(val);
    items_.addNew(value);
    items_.addNew(calcSymbols::close);
}

bool KeyRules::endsInPlainValue() const
{
    // π is matched by its text, because % is a Symbol too and is no value.
    return lastIs(Number) || items_.getLastValue() == calcSymbols::PI;
}

bool KeyRules::awaitsValue() const
{
    return lastIs(None) || lastIs(Operand);
}

} // namespace tindrel
