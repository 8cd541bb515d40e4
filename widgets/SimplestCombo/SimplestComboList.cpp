/*
 * Shows the entries as rows in a scrolling panel and answers once with a choice or a close. A
 * row's tap raises an event that the list catches, and a tap outside the panel goes through
 * cancelit. Both end in answer, which gives up the level's active stage and raises the final
 * event.
 */
#include "widgets/SimplestCombo/SimplestComboList.h"

#include "graphics/QVFonts/BOX.h"
#include "graphics/Shadows.h"
#include "graphics/SimpleGraphics.h"
#include "shell/Utils/Utilities.h"
#include "widgets/scrolling/VScroller.h"

namespace tindrel {

SimplestComboListItem::SimplestComboListItem(const SimpleComboEntry& entry, double w, bool gray)
{
    const double padding = G::SIZE(6);
    auto title = BOX::classicTextMultiLine(
        {.txt = escapeHtml(entry.title), .w = w - 2 * G::formMargin, .Siz = G::SIZE(28)});
    add(drawRectangle(0, 0, w, title->height() + 2 * padding, gray ? G::rcGrayBackground : 0xFFFFFF));
    makePosition(add(std::move(title)), G::formMargin, padding);

    // The handler keeps its own copy of the entry, as the constructor's reference need not stay
    // valid until a tap.
    onTap(*this, [this, entry] {
        dispatch(SimpleComboEvents{.type = SimpleComboEvents::SIMPLE_COMBO_CHANGED,
                                   .IDValue = entry.id,
                                   .strIDValue = entry.stringid.value_or(entry.title),
                                   .textValue = entry.title});
    });
}

SimplestComboList::SimplestComboList(std::span<const SimpleComboEntry> entries, Rect room)
{
    G::activeStageLevel5 = this;
    // Covers the whole screen beneath the panel, so that a tap beside the list closes it.
    onTap(add(drawRectangle(0, 0, G::M.PROJW, G::M.PROJH, 0, 0.01)), [this] { cancelit(); });

    auto& panel = makePosition(add<VScroller>(room.width, room.height), room.x, room.y);
    const double rowsHeight = addRows(panel.CONTENTS, entries, room.width);
    panel.doScroll();
    // Few rows shrink the panel, and room follows it, so that backing and frame fit what is seen.
    // The y is read back from the panel, because resizing can move it.
    if (rowsHeight < room.height) {
        panel.resizeHeight(rowsHeight);
        room = {room.x, panel.y(), room.width, rowsHeight};
    }

    // The backing casts the shadow: around the rows it would be rendered again at every step of a scroll.
    const auto [x, y, w, h] = room;
    // Index 1 puts the backing above the screen-wide touch area and below the panel.
    addAt(1, drawRectangle(x, y, w, h, 0xFFFFFF)).setFilter(softShadow(4, 45, 5));
    // Added last, the frame lies over the rows, so it must let their taps through.
    add(drawRectangleBorderedEmpty(x, y, w, h, 0, G::SIZE(2))).setTouchable(false);
}

void SimplestComboList::cancelit()
{
    answer({SimpleComboEvents::SIMPLE_COMBO_CLOSED});
}

double SimplestComboList::addRows(Container& contents, std::span<const SimpleComboEntry> entries,
                                  double width)
{
    double y = 0;
    bool gray = false;
    for (const SimpleComboEntry& entry : entries) {
        // Hands over the current shade and flips it for the next row: the first is white, the
        // second gray.
        auto& row = contents.add<SimplestComboListItem>(entry, width, std::exchange(gray, !gray));
        row.setY(y);
        y += row.height();
        listen(row, SimpleComboEvents::SIMPLE_COMBO_CHANGED,
               [this](const SimpleComboEvents& choice) { answer(choice); });
    }
    return y;
}

void SimplestComboList::answer(const SimpleComboEvents& event)
{
    // Cleared before the event, since a listener may remove this list while the event is being
    // raised.
    G::activeStageLevel5.reset();
    dispatch(event);
}

} // namespace tindrel
