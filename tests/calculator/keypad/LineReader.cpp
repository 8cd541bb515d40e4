/*
 * Works out the value of a formula line from its text alone, with one method for each rule of the
 * grammar below. Each method takes its part off the front of the unread text and hands back a
 * number. A step that fails clears a flag that is not set again, while reading goes on, and at the
 * end that flag and any text left over decide whether there is a value. Looking ahead is done on a
 * copy of the whole reader.
 */
#include "tests/calculator/keypad/LineReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace tindrel {
namespace {

// sum     = product {(" + " | " - ") product}
// product = factor {(" x " | " ÷ ") factor}
// factor  = {"√"} ("(" sum ")" | share) {"²" | "³"}
// share   = plain [operator plain "%"]
// plain   = "π" | number | "[" feet and inches "]"
class LineReader {
public:
    explicit LineReader(std::string_view line) : rest_(line) {}

    Reading read()
    {
        const double value = sum();
        // Text left over means the line is no expression: "2 + 3)" stops before the bracket and
        // gets no value.
        if (rest_.empty() && sound_)
            reading_.value = value;
        return reading_;
    }

private:
    bool take(std::string_view text)
    {
        const bool found = rest_.starts_with(text);
        rest_.remove_prefix(found ? text.size() : 0);
        return found;
    }

    std::string_view takeAll(std::string_view characters)
    {
        const std::string_view run = rest_.substr(0, rest_.find_first_not_of(characters));
        rest_.remove_prefix(run.size());
        return run;
    }

    // Every risky step passes through here, because an infinity can disappear later: 1 ÷ (5 ÷ 0)
    // would end as a harmless 0.
    double checked(double value)
    {
        sound_ = sound_ && std::isfinite(value);
        return value;
    }

    // Rounding errors follow the terms, not the result: 1000000 - 999999.9 is about 0.1 but
    // carries the error of a million.
    double term(double value)
    {
        reading_.scale = std::max(reading_.scale, std::abs(value));
        return value;
    }

    double sum()
    {
        for (double value = term(product());;) {
            if (take(" + "))
                value = checked(value + term(product()));
            else if (take(" - "))
                value = checked(value - term(product()));
            else
                return value;
        }
    }

    double product()
    {
        for (double value = factor();;) {
            if (take(" x "))
                value = checked(value * factor());
            else if (take(" ÷ "))
                value = checked(value / factor());
            else
                return value;
        }
    }

    double factor()
    {
        int roots = 0;
        while (take("√"))
            ++roots;
        const bool grouped = take("(");
        const double base = checked(grouped ? group(roots > 0) : share());

        // The keys set a root before its group and a power after it, and so the root is taken first:
        // √(2 - 6)² has no value. Only a stored list holds a root of a plain number, which may go either way.
        double rootsFirst = base;
        double powersFirst = base;
        for (int root = 0; root < roots; ++root)
            rootsFirst = std::sqrt(rootsFirst);
        while (atPower()) {
            // atPower() has made sure that one of the two signs is there, so if it is not ², the
            // comma expression takes the ³ and gives 3.
            const double exponent = take("²") ? 2 : (take("³"), 3);
            rootsFirst = std::pow(rootsFirst, exponent);
            powersFirst = std::pow(powersFirst, exponent);
        }
        for (int root = 0; root < roots; ++root)
            powersFirst = std::sqrt(powersFirst);

        if (grouped)
            return checked(rootsFirst);
        reading_.mayBeDeclined |= !std::isfinite(rootsFirst) || !std::isfinite(powersFirst);
        // For √-4² the root first gives NaN and the power first √16 = 4, so the reading is 4, but
        // the calculator may decline it.
        return checked(std::isfinite(rootsFirst) ? rootsFirst : powersFirst);
    }

    // In "5 + 3" no % follows, so the copy is dropped with all it took and just the 5 is read,
    // leaving " + 3" to sum().
    double share()
    {
        LineReader ahead = *this;
        const auto value = ahead.percentage();
        if (value)
            *this = ahead;
        return value ? *value : plain().value_or(NAN);
    }

    std::optional<double> percentage()
    {
        const auto base = plain();
        const char sign = take(" + ") ? '+' : take(" - ") ? '-' : take(" x ") ? '*' : take(" ÷ ") ? '/' : ' ';
        const auto rate = plain();
        if (!base || sign == ' ' || !rate || !take("%"))
            return std::nullopt;
        const double part = checked(*base * *rate / 100);
        if (sign == '+' || sign == '-')
            return sign == '+' ? *base + part : *base - part;
        return sign == '*' ? *base * part : *base / part;
    }

    double group(bool rooted)
    {
        LineReader ahead = *this;
        const bool plainRoot = rooted && ahead.plain() && ahead.take(")");

        ++depth_;
        const double value = sum();
        // take() stands first so that the bracket is consumed even when an earlier step has
        // already failed.
        sound_ = take(")") && sound_;
        --depth_;

        // The depth is that of the surroundings again. √(4) within a group is no reason to
        // decline, but (1 ÷ 3) or √(4)² there is.
        reading_.mayBeDeclined |= depth_ > 0 && (!plainRoot || atPower());
        return value;
    }

    [[nodiscard]] bool atPower() const { return rest_.starts_with("²") || rest_.starts_with("³"); }

    std::optional<double> plain()
    {
        if (take("π"))
            return std::numbers::pi;
        return take("[") ? feetAndInches() : number();
    }

    /// Whatever follows a second point does not count.
    std::optional<double> number()
    {
        const std::string_view text = takeAll("0123456789.e+-");
        if (text.empty())
            return std::nullopt;
        double value = NAN;
        const auto error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
        // from_chars reports the same error for too large and too small. A negative exponent tells
        // them apart: 1e-400 counts as 0, 1e+400 stays NaN.
        const bool tiny =
            error == std::errc::result_out_of_range && text.find("e-") != std::string_view::npos;
        return checked(tiny ? 0 : value);
    }

    double feetAndInches()
    {
        // Taken before number() could swallow it, as the minus covers the inches too: -5' 6" is
        // -5.5, not -4.5.
        const double sign = take("-") ? -1 : 1;
        double feet = 0;
        double parts = 0;
        while (const auto count = number()) {
            if (take("'"))
                feet = *count;
            else
                parts += 32 * *count / (take("/") ? number().value_or(NAN) : 1);
            takeAll(" \"");
        }
        sound_ = take("]") && sound_;
        // A foot has 12 x 32 = 384 parts. 6 1/2 inches are 192 + 16 = 208 of them, or 0.5417 feet.
        return sign * (feet + parts / 384);
    }

    std::string_view rest_;
    Reading reading_;
    bool sound_ = true;
    int depth_ = 0;
};

} // namespace

// The caller cuts off the closing "=", which would otherwise be left over and cost the line its
// value.
Reading readLine(std::string_view line)
{
    return LineReader{line}.read();
}

} // namespace tindrel
