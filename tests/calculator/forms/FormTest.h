#pragma once

#include "shell/Utils/Utilities.h"
#include "tests/support/AppTest.h"

namespace tindrel {

/// Works a form by touch. Rows go by their variables, and their fields count from 0.
class FormTest : public AppTest {
protected:
    /// Long enough for a keypad to come or go, and for its layer to slide.
    static constexpr Milliseconds slideTime = 800ms;

    /// The texts on the tool screen that lie in the object of that name.
    std::vector<sim::Sight> sightsIn(std::string_view name)
    {
        const Rect box = boxOfNamed(name);
        auto sights = phone().look().texts;
        std::erase_if(sights, [&](const sim::Sight& sight) {
            return sight.layer != "Level3" || !box.contains(sight.box.center());
        });
        return sights;
    }

    /// All that follows the row's caption: "1 m 250 mm".
    std::string shownIn(std::string_view variable)
    {
        std::string text;
        const auto sights = sightsIn(variable);
        for (const sim::Sight& sight : std::span{sights}.subspan(1))
            text = trim(concat(text, " ", sight.label));
        return text;
    }

    /// A row's texts are its caption and then, for each field, the value and the unit.
    Rect fieldBox(std::string_view variable, std::size_t field = 0)
    {
        return sightsIn(variable).at(1 + 2 * field).box;
    }

    void focus(std::string_view variable, std::size_t field = 0)
    {
        phone().tap(fieldBox(variable, field).center());
        wait(slideTime);
    }

    void press(std::string_view keys)
    {
        for (const char key : keys)
            tap(key == '-' ? "—" : std::string{key});
    }

    void confirm()
    {
        tap("OK");
        wait(slideTime);
    }

    void enter(std::string_view variable, std::string_view keys, std::size_t field = 0)
    {
        focus(variable, field);
        press(keys);
        confirm();
    }

    void scrollToEnd()
    {
        phone().drag({5, 700}, {5, 100}, 100ms);
        wait(11s);
    }
};

} // namespace tindrel
