#pragma once

#include "calculator/keypad/arithmetic/Calculator.h"
#include "shell/Utils/Numbers.h"
#include "shell/Utils/Texts.h"

#include <map>

namespace tindrel {

/// A calculator without a screen, worked by the labels of its keys.
class Desk {
public:
    explicit Desk(std::string_view keys = "") { press(keys); }

    /// Labels separated by blanks, and gives the reply to the last. A number stands for its digits, and
    /// 6"16 for the key ft/in followed by 6 inches and 16 thirty-seconds.
    Calculator::Reply press(std::string_view keys)
    {
        auto reply = Calculator::Reply::None;
        for (const std::string_view label : split(keys, ' ')) {
            if (const auto mark = label.find('"'); mark != std::string_view::npos)
                addInches(getNumberInt(label), getNumberInt(label.substr(mark + 1)));
            else if (label != "00" && label.find_first_not_of("0123456789.") == std::string_view::npos)
                type(label);
            else
                reply = calculator.run(idOf(label));
        }
        return reply;
    }

    formulaItems items;
    Calculator calculator{items, "0"};

private:
    static std::string_view idOf(std::string_view label)
    {
        static const std::map<std::string_view, std::string_view> ids{
            {"1/x", "inverse"}, {"√", "sqrt"}, {"²", "squared"}, {"³", "cubed"}, {"±", "plmin"},
            {"%", "perc"},      {"C", "ce"},   {"AC", "c"},      {"Use", "copy"}};
        return ids.contains(label) ? ids.at(label) : label;
    }

    void type(std::string_view digits)
    {
        for (const char& digit : digits)
            std::ignore = calculator.run({&digit, 1});
    }

    void addInches(int inches, int thirtySeconds)
    {
        calculator.setInches(inches);
        calculator.setInchParts(thirtySeconds);
    }
};

} // namespace tindrel
