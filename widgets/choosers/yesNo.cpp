/*
 * Draws a yes/no switch as two faces lying on each other, one of them shown at a time, and sets a
 * caption beside it. The visibility of the yes face is the whole state: a click reads it to flip
 * the switch, and getState reads it to answer. Both faces are built once, in the constructor, so a
 * flip only swaps which one is visible.
 */
#include "widgets/choosers/yesNo.h"

#include "graphics/QVFonts/BOX.h"
#include "graphics/Signs.h"
#include "graphics/SimpleGraphics.h"
#include "shell/G.h"
#include "shell/Lang/Lang.h"
#include "shell/Utils/Utilities.h"

namespace tindrel {
namespace {

NewText labelOf(std::string_view text)
{
    return BOX::classicTextDynamic({.txt = text, .Siz = G::SIZE(30), .Col = 0xFFFFFF});
}

void drawFace(Container& face, NewText label, double labelWidth, std::array<Color, 2> colors,
              std::string_view glyph)
{
    const double height = G::SIZE(50);
    const double signSize = G::SIZE(42);
    const double inset = G::SIZE(2);
    face.add(drawFullGradientRectangle(0, 0, labelWidth + height + inset, height, colors, {1, 1},
                                       GradientDirection::Horizontal, 0, colors[1], G::SIZE(1)));
    makePosition(face.add(std::move(label)), inset, inset);
    makePosition(face.add(customSign({.r = signSize / 2,
                                      .what = glyph,
                                      .linecolor = noColor,
                                      .backcolor = noColor,
                                      .forecolor = 0xFFFFFF,
                                      .center = false})),
                 labelWidth + inset, (height - signSize) / 2);
}

std::string orPhrase(std::string_view label, std::string_view phrase)
{
    return label.empty() ? getLang(phrase) : std::string{label};
}

} // namespace

yesNoSceneBulb::yesNoSceneBulb(int initState, std::string_view yesVal, std::string_view noVal)
{
    auto yesLabel = labelOf(yesVal);
    auto noLabel = labelOf(noVal);
    // Both faces take the width of the wider label, so the switch keeps its size when it flips.
    const double labelWidth = std::max(yesLabel->width(), noLabel->width()) + G::SIZE(5);
    drawFace(yes_, std::move(yesLabel), labelWidth, {0x009900, 0x006600}, "yes");
    drawFace(no_, std::move(noLabel), labelWidth, {0xCC0000, 0x990000}, "no");

    // Any start value other than 1 shows the no face.
    show(initState == 1);
    onClick(*this, [this] { show(!yes_.visible()); });
}

void yesNoSceneBulb::show(bool yes)
{
    yes_.setVisible(yes);
    no_.setVisible(!yes);
}

yesNo::yesNo(const Options& options)
    : bulb_(add<yesNoSceneBulb>(options.initState, orPhrase(options.yesValue, "Yes"),
                                orPhrase(options.noValue, "No")))
{
    // The switch is placed first because its x is the width left for the caption: with maxw 600, a
    // switch 150 wide and a margin of 10, that is 600 - 150 - 20 = 430.
    bulb_.setX(options.maxw.value_or(G::MaxView) - bulb_.width() - 2 * G::formMargin);
    add(BOX::classicTextMultiLine({.txt = options.titl, .w = bulb_.x()})).setY(G::SIZE(2));
}

} // namespace tindrel
