/*
 * Draws the keypad from a table of keys and works out what each key does to a typed value. A tap
 * or long press only raises an event that names the key; the keypad holds no value itself. The
 * listener passes that event to afterKey together with its current text and gets the new text
 * back.
 */
#include "widgets/input/numericKeypad.h"

#include "graphics/QVFonts/BOX.h"
#include "graphics/Shadows.h"
#include "graphics/Signs.h"
#include "graphics/SimpleGraphics.h"
#include "shell/Lang/Lang.h"
#include "shell/Utils/Utilities.h"

namespace tindrel {
namespace {

constexpr int cellsAcross = 4;
constexpr int cellsDown = 4;

// The defaults fit a digit key, so the table spells out only the exceptions. A key covers `cells`
// columns from `column` on: in the last row "0" takes columns 0 and 1, and "OK" takes 2 and 3.
struct Key {
    int row;
    int column;
    /// A text or a phrase id; the delete key has a glyph instead.
    std::string_view label;
    std::string_view what = "number";
    int cells = 1;
    Color fill = 0x0088FF;
};

// clang-format off
constexpr Key keys[]{
    {0, 0, "7"}, {0, 1, "8"}, {0, 2, "9"}, {0, 3, "", "del", 1, 0x990000},
    {1, 0, "4"}, {1, 1, "5"}, {1, 2, "6"}, {1, 3, "—", "minus"},
    {2, 0, "1"}, {2, 1, "2"}, {2, 2, "3"}, {2, 3, ".", "dot"},
    {3, 0, "0", "number", 2},              {3, 2, "OK", "OK", 2, 0x009900},
};
// clang-format on

void drawKey(Container& face, const Key& key, Point cell)
{
    const Rect box{0, 0, key.cells * cell.x, cell.y};
    face.add(drawRectangle(0, 0, box.width, box.height, key.fill));

    DisplayObject* label = nullptr;
    if (key.label.empty()) {
        label = &face.add(customSign({.r = 0.3 * std::min(cell.x, cell.y),
                                      .what = "keyboardback",
                                      .linecolor = noColor,
                                      .backcolor = noColor,
                                      .forecolor = 0xFFFFFF}));
    } else {
        label = &face.add(
            BOX::classicTextDynamic({.txt = getLang(key.label), .Siz = cell.y * 2 / 3, .Col = 0xFFFFFF}));
    }
    // Lines up the centres of the bounds, so it does not matter where the label's own origin lies.
    label->setPosition(box.center() - label->bounds().center());
    label->setFilter(labelShadow());

    face.add(drawRectangleBorderedEmpty(0, 0, box.width, box.height, 0xFFFFFF, G::SIZE(1)));
}

} // namespace

// The result may be an unfinished number such as "-" or "5.", and its length has no limit here.
// Keys without an effect, such as "OK" or a second dot, return the value unchanged.
std::string afterKey(std::string value, const NumKeyboardEvents& key)
{
    const std::string_view what = key.whatPressed;
    // A lone zero is replaced: "0" and 5 give "5", while "10" and 5 give "105".
    if (what == "number")
        return concat(value == "0" ? "" : value, std::to_string(key.valuePressed));
    // "" becomes "0.", "-" becomes "-0." and "3" becomes "3.".
    if (what == "dot" && value.find('.') == std::string::npos)
        return concat(value, value.empty() || value == "-" ? "0." : ".");
    // Toggles the sign: "5" becomes "-5" and then "5" again; "0" becomes "-".
    if (what == "minus")
        return value.starts_with('-') ? value.substr(1) : concat("-", value == "0" ? "" : value);
    if (what == "del" && !value.empty())
        value.pop_back();
    return what == "del_long" ? "" : value;
}

numericKeypad::numericKeypad()
{
    const double height = heightShare * G::M.PROJH;
    const Point cell{G::M.PROJW / cellsAcross, height / cellsDown};
    add(drawRectangle(0, 0, G::M.PROJW, height, G::mainColor)).setFilter(barShadow(upwards));

    const auto raise = [this](std::string_view what, int value) {
        // The handler outlives the loop and keeps only a view of the name, which is sound because
        // the names are string literals.
        return [=, this] {
            dispatch(NumKeyboardEvents{NumKeyboardEvents::NUM_KEYBOARD_BUTTON_PRESSED, what, value});
        };
    };
    for (const Key& key : keys) {
        auto& face = makePosition(add<Container>(), key.column * cell.x, key.row * cell.y);
        drawKey(face, key, cell);
        onTap(face, raise(key.what, getNumberInt(key.label)));
        if (key.what == "del") {
            face.setName("del");
            listen(face, GestureEvent::LONG_PRESS, raise("del_long", 0));
        }
    }
}

} // namespace tindrel
