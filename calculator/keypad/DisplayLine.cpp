/*
 * Keeps right-aligned text within one line's box, first by shrinking it and then, if it is still
 * too tall at the least size, by masking it and showing an ellipsis.
 */
#include "calculator/keypad/DisplayLine.h"

#include "graphics/QVFonts/BOX.h"
#include "shell/G.h"

#include <cmath>

namespace tindrel {

DisplayLine::DisplayLine(double width, double size, double leastSize)
    : field_(
          add(BOX::classicTextSingleLine({.txt = G::EMPTY, .w = width, .Siz = size, .Ali = Align::Right}))),
      ellipsis_(add(BOX::classicTextDynamic({.txt = "…", .Siz = leastSize}))), box_(field_.bounds()),
      size_(size), leastSize_(leastSize)
{
    ellipsis_.setVisible(false);
    setMask(Path::rectangle(box_));
}

void DisplayLine::show(std::string_view text)
{
    if (text == field_.text())
        return;

    field_.setText(text);
    // A text that was cut off before has left the field narrower.
    field_.setWidth(box_.width);
    shrinkToOneLine();

    const bool cutOff = field_.height() > box_.height + leastSize_ / 2;
    ellipsis_.setVisible(cutOff);
    if (cutOff)
        field_.setWidth(box_.width - ellipsis_.width());

    // Negative for a cut-off text, which moves it up until its last line sits in the box, so the
    // end stays in view.
    const double spare = box_.height - field_.height();
    field_.setPosition({box_.width - field_.width(), cutOff ? spare : spare / 2});
}

void DisplayLine::shrinkToOneLine()
{
    constexpr double step = 0.92;
    // From 50 the sizes run 46, 42, 38; rounding down makes them fall until the least size ends
    // the loop.
    for (double size = size_;; size = std::max(std::floor(size * step), leastSize_)) {
        field_.setTextSize(size);
        if (field_.textHeight() < 2 * size || size <= leastSize_)
            return;
    }
}

} // namespace tindrel
