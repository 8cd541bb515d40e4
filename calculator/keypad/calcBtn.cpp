/*
 * Builds the calculator's keys: a glowing rounded plate, one or two fitted labels, and a tap that
 * goes out as a menu event. The base constructor adds the plate before a derived one adds its
 * labels. addLabel settles the size and the horizontal place, and the derived constructors then
 * set the height.
 */
#include "calculator/keypad/calcBtn.h"

#include "graphics/QVFonts/BOX.h"
#include "shell/G.h"
#include "shell/MyEvents/MyEvents.h"

#include <cmath>

namespace tindrel {
namespace {

constexpr double singleLabelShare = 0.55;
constexpr double doubleLabelShare = 0.375;
/// Of the key's width: a wider label is set smaller.
constexpr double widestLabel = 0.84;

} // namespace

NewShape drawCalculatorPlate(double w, double h, Color color, double roundcorners)
{
    auto plate = drawRoundedRectangle(0, 0, w, h, color, roundcorners);
    plate->setFilter(Glow{.alpha = 0.8, .blur = G::SIZE(10), .strength = 2, .quality = 3, .inner = true});
    return plate;
}

CalculatorKey::CalculatorKey(const calcButtonDefs::Key& key, double w, double h)
    : w_(w), h_(h), largestFont_(key.largestFont * w), labelColor_(key.colors.forecolor)
{
    add(drawCalculatorPlate(w, h, key.colors.color, std::min(w, h) / 3));
    // The ids are copied into the handler, since `key` is a reference that need not live until a
    // tap.
    onTap(*this, [this, id = key.keyw, id2 = key.title2] {
        dispatch(HeaderMenuEvents{.type = HeaderMenuEvents::ICON_PRESSED, .iconWhat = id, .iconWhat2 = id2});
    });
}

TextField& CalculatorKey::addLabel(std::string_view text, double share)
{
    // A key of 100 by 80 with a share of 0.375 and a limit of 0.335 gets the smaller of 30 and
    // 33.5.
    const double size = std::floor(std::min(share * std::min(w_, h_), largestFont_));
    auto& label = add(BOX::classicTextDynamic({.txt = text, .Siz = size, .Col = labelColor_}));
    // On that key the room is 84, so a label that is 100 wide at size 30 is set at 25, rounded
    // down from 25.2.
    if (const double room = widestLabel * w_; label.textWidth() > room)
        label.setTextSize(std::floor(size * room / label.textWidth()));

    label.setFilter(DropShadow{
        .distance = 0, .angle = 90, .alpha = 0.4, .blur = G::SIZE(5), .strength = 2, .quality = 3});
    // On a whole pixel of its key, or it would tremble against the face while the keypad slides.
    label.setX(std::round((w_ - label.width()) / 2));
    return label;
}

calcBtn::calcBtn(const calcButtonDefs::Key& key, double w, double h) : CalculatorKey(key, w, h)
{
    auto& label = addLabel(key.title, singleLabelShare);
    label.setY((h - label.height()) / 2);
}

calcBtnConv::calcBtnConv(const calcButtonDefs::Key& key, double w, double h) : CalculatorKey(key, w, h)
{
    const double inset = 0.05 * h;
    addLabel(key.title, doubleLabelShare).setY(inset);
    auto& lower = addLabel(key.title2, doubleLabelShare);
    lower.setY(h - inset - lower.height());
}

} // namespace tindrel
