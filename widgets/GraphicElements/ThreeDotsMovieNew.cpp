/*
 * Builds the drop-down menu of the header and hides it again after a choice or a delay. A tapped
 * entry raises a HeaderMenuEvents, which the menu catches, hides itself and passes on as a
 * ThreeDotsEvents.
 */
#include "widgets/GraphicElements/ThreeDotsMovieNew.h"

#include "graphics/QVFonts/BOX.h"
#include "graphics/Shadows.h"
#include "graphics/SimpleGraphics.h"
#include "shell/MyEvents/MyEvents.h"
#include "shell/Utils/Utilities.h"

namespace tindrel {

ThreeDotsItem::ThreeDotsItem(std::string_view itemtitle, int itemId, std::string itemString)
{
    add(BOX::getBOX({.txt = itemtitle, .AuSi = true, .Siz = G::SIZE(32), .Col = 0xFFFFFF}));
    onTap(*this, [this, itemId, id = std::move(itemString)] {
        dispatch(HeaderMenuEvents{.type = HeaderMenuEvents::THREEDOTS_SELECTED,
                                  .threeDotsItem = itemId,
                                  .threeDotsItemString = id});
    });
}

ThreeDotsMovieNew::ThreeDotsMovieNew(std::span<const headerObjectMenuItem> items)
{
    const double margin = G::SIZE(10);
    std::vector<ThreeDotsItem*> entries;
    double widest = 0;
    double bottom = 0;
    // The first pass places the entries and finds the widest. With a margin of 10 and entries 30
    // high, they start at 10 and 60, and bottom ends at 100.
    for (const auto& [id, label] : items) {
        auto& entry = makePosition(add<ThreeDotsItem>(label, 0, id), margin, bottom + margin);
        listen(entry, HeaderMenuEvents::THREEDOTS_SELECTED, [this](const HeaderMenuEvents& event) {
            setVisible(false);
            dispatch(ThreeDotsEvents{ThreeDotsEvents::DOTS_SELECTED, event.threeDotsItem,
                                     event.threeDotsItemString});
        });
        entries.push_back(&entry);
        widest = std::max(widest, entry.width());
        bottom += entry.height() + 2 * margin;
    }

    // Lines and touch areas need the final width, hence a second pass. The first entry's top is 0,
    // so no line is drawn above it.
    for (ThreeDotsItem* const entry : entries) {
        if (const double top = entry->y() - margin; top > 0)
            add(drawLine(margin, top, margin + widest, top, 0xFFFFFF, 1));
        // A finger aims at the row, not at the letters of a short label.
        entry->add(drawRectangle(-margin, -margin, widest + 2 * margin, entry->height() + 2 * margin, 0, 0));
    }
    // The plate's size is known only now, yet it must lie behind the entries, so it goes in at
    // index 0.
    addAt(0, drawRectangle(0, 0, widest + 2 * margin, bottom, G::mainColor)).setFilter(softShadow(4, 45, 10));
    setVisible(false);
}

void ThreeDotsMovieNew::showit(Milliseconds time)
{
    if (visible())
        return;
    setVisible(true);
    // A choice hides the menu but leaves its countdown running. Opened at 0 s for 4 s, used at 1 s
    // and reopened at 3 s, the menu would otherwise vanish at 4 s instead of 7 s.
    hiding_.cancel();
    hiding_ = after(time, [this] { setVisible(false); });
}

} // namespace tindrel
