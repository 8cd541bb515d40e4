#pragma once

#include "calculator/keypad/arithmetic/formulaItems.h"

namespace tindrel {

/// What the keys that build an expression do to the token list. A key that does not fit is ignored.
class KeyRules {
public:
    /// Starts on an empty list.
    explicit KeyRules(formulaItems& items) : items_(items) { items_.init(); }

    /// On an empty list, a key that works on a number takes `result` for it, unless that is "0".
    void apply(std::string_view key, std::string_view result);

    /// Takes the last token back. The list must not be empty.
    void removeLast();
    void startOver(Formula tokens = {});

    /// Whether a ")" is still to come.
    [[nodiscard]] bool awaitsClose() const { return isOpened; }

private:
    void typeIntoNumber(std::string_view key);
    void enterOperand(std::string_view operand);
    void openGroup();
    void closeGroup();
    void enterPi();
    void changeSign();
    void enterPercent();
    void enterPower(std::string_view power);
    void invert();
    void takeRoot();

    void wrapLast(std::initializer_list<std::string_view> before);
    [[nodiscard]] bool lastIs(TokenKind kind) const { return items_.getLastType() == kind; }
    [[nodiscard]] bool endsInPlainValue() const;
    [[nodiscard]] bool awaitsValue() const;

    formulaItems& items_;
    bool isOpened = false;
};

} // namespace tindrel
