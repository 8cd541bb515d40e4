/*
 * Shows a full-screen list of choices below a header. A tapped row raises its event to the scene,
 * which raises its own with the entry's data and then closes; the header's back sign closes it
 * without a choice.
 */
#include "widgets/Combos/selectionScene.h"

#include "graphics/QVFonts/BOX.h"
#include "graphics/SimpleGraphics.h"
#include "shell/G.h"
#include "shell/Utils/Utilities.h"
#include "widgets/GraphicElements/Backgrounds.h"
#include "widgets/GraphicElements/HeaderNewFullWidth.h"
#include "widgets/scrolling/VScroller.h"

namespace tindrel {

listItemSelect2::listItemSelect2(const ChoiceEntry& entry, bool gray)
{
    const double padding = G::SIZE(20);
    const double width = G::M.PROJW;
    auto label = BOX::listingTextFnt(escapeHtml(entry.titl), width - 2 * G::formMargin, entry.fnt);
    // A text height of 30 with a padding of 20 makes a row of 71.
    height_ = label->textHeight() + 1 + 2 * padding;

    add(drawRectangle(0, 0, width, height_, gray ? G::rcGrayBackground : 0xFFFFFF));
    makePosition(add(std::move(label)), G::formMargin, padding);
    // Half a pixel up, or the next row would cover it.
    add(drawLine(0, height_ - 0.5, width, height_ - 0.5, 0xCCCCCC, 1));

    tap_ = onTap(*this, [this, id = entry.dataa, text = entry.dataas] {
        // Cancelling first lets a row report one tap at most, even if another comes before the
        // page is gone.
        tap_.cancel();
        dispatch(ListingsEvents{.type = ListingsEvents::SELECT_PRESSED,
                                .JUSTID = id,
                                .STRING_ID = concat(text, "_", std::to_string(id))});
    });
}

selectionScene::selectionScene(std::span<const ChoiceEntry> entries)
{
    G::activeStageLevel4 = this;
    auto& panel = add<ContentsWithBackground>().add<VScroller>(G::M.PROJW, G::M.PROJH - G::header1Height);
    panel.setY(G::header1Height);
    auto& header = add<HeaderNewFullWidth>(headerObject{.backStyle = BackStyle::backsel});
    listen(header, HeaderMenuEvents::BACK_PRESSED, [this] { cancelit(); });

    double y = 0;
    bool gray = false;
    for (const ChoiceEntry& entry : entries) {
        // The exchange hands over the old shade and stores its opposite, so rows go white, gray,
        // white.
        auto& row =
            makePosition(panel.CONTENTS.add<listItemSelect2>(entry, std::exchange(gray, !gray)), 0, y);
        y += row.getHeight();
        // The entry is copied because the span belongs to the caller, whose box may be removed
        // while the list is open. The row's own strings are not used.
        listen(row, ListingsEvents::SELECT_PRESSED, [this, entry] {
            dispatch(ListingsEvents{.type = ListingsEvents::SELECT_PRESSED,
                                    .ID = entry.dataa,
                                    .STRING_ID = entry.titl,
                                    .TYPE = entry.dataas});
            cancelit();
        });
    }
    // Called after the loop, when the rows have their final places.
    panel.doScroll();
}

void selectionScene::cancelit()
{
    // This runs after a choice as well, so BACK_PRESSED alone does not mean that nothing was
    // chosen. The reference is cleared before listeners hear of the closing.
    G::activeStageLevel4.reset();
    dispatch(HeaderMenuEvents{HeaderMenuEvents::BACK_PRESSED});
}

} // namespace tindrel
