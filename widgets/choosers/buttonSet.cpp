/*
 * Lays out a grid of buttons and keeps one of them selected. Each button holds two complete faces
 * and shows one at a time, so a selection only switches visibility. A click makes the set deselect
 * all its buttons, select the clicked one and raise its number.
 */
#include "widgets/choosers/buttonSet.h"

#include "graphics/QVFonts/BOX.h"
#include "graphics/SimpleGraphics.h"
#include "runtime/animation/Tween.h"
#include "shell/G.h"
#include "shell/MyEvents/MyEvents.h"
#include "shell/Utils/Utilities.h"

namespace tindrel {

buttonSetSingle::buttonSetSingle(double bWidth, double bHeight, std::string_view bText, bool bInit, int bNo)
    : number_(bNo)
{
    // Draws one face into the given container and returns its caption, which the glow below needs.
    const auto drawFace = [&](Container& face, bool selected) -> TextField& {
        face.add(drawRectangle(0, 0, bWidth, bHeight, selected ? G::mainColor : G::mainColorLight));
        auto& caption = face.add(BOX::menuText(bText, bWidth, selected));
        return makePosition(caption, 0, (bHeight - caption.height()) / 2);
    };
    drawFace(unselected_, false);
    auto& caption = drawFace(selected_, true);
    // The glow around the selected caption grows for one second: halfway its alpha is 0.5 and its
    // blur 5.
    animate(*this, 0, 1, {.duration = 1s}, [&caption](double share) {
        caption.setFilter(DropShadow{.distance = 0, .alpha = share, .blur = 10 * share, .quality = 2});
    });
    // Both faces lie on the same spot, so one has to be hidden from the start.
    show(bInit);
}

void buttonSetSingle::show(bool selected)
{
    selected_.setVisible(selected);
    unselected_.setVisible(!selected);
}

buttonSet::buttonSet(const Options& options)
{
    constexpr double gap = 2;
    const double width = options.Width.value_or(G::MaxView);
    const double height = options.SingleHeight.value_or(G::SIZE(49));
    // The dark ground shows through the gaps as the lines of the grid. Its height comes from
    // Options::Rows, not from the items.
    add(drawRectangle(0, 0, width, options.Rows * (height + gap) + gap, G::mainColorDark));

    const auto& items = options.Items;
    for (auto item = items.begin(); item != items.end(); ++item) {
        // Buttons of one row need not be neighbours in the list. The count includes the item
        // itself, so the division below never meets a zero.
        const auto inRow = static_cast<double>(std::ranges::count(items, item->Row, &Item::Row));
        const auto before =
            static_cast<double>(std::ranges::count(items.begin(), item, item->Row, &Item::Row));
        // A width of 302 with three buttons gives a pitch of 100: they are 98 wide and start at 2,
        // 102 and 202.
        const double pitch = (width - gap) / inRow;

        // Numbers follow the order of the list and run on across rows.
        auto& button = add<buttonSetSingle>(pitch - gap, height, item->Text, item->Initial,
                                            static_cast<int>(buttons_.size()) + 1);
        makePosition(button, gap + before * pitch, gap + (item->Row - 1) * (height + gap));
        onClick(button, [this, &button] { choose(button); });
        buttons_.push_back(&button);
    }
}

void buttonSet::choose(buttonSetSingle& chosen)
{
    // Clicking the button that is already selected raises the event again.
    for (buttonSetSingle* const button : buttons_)
        button->deselectIt();
    chosen.selectIt();
    dispatch(ListingsEvents{.type = ListingsEvents::SELECT_PRESSED, .ID = chosen.getVal()});
}

} // namespace tindrel
