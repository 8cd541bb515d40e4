/*
 * Draws one list row, with a label, a background and perhaps a drawing at the left, and raises an
 * event when it is tapped.
 */
#include "widgets/Combos/listItemSelect.h"

#include "graphics/QVFonts/BOX.h"
#include "graphics/SimpleGraphics.h"
#include "graphics/svg/ElemPrev.h"
#include "shell/G.h"
#include "shell/MyEvents/MyEvents.h"
#include "shell/Utils/Utilities.h"

namespace tindrel {

listItemSelect::listItemSelect(const Options& options)
{
    const double width = options.w.value_or(G::M.PROJW);
    // Without a drawing both sizes are zero and drop out of the sums below.
    const Point picture = options.svg ? Point{options.imgw, options.imgh} : Point{};
    auto label = BOX::getBOX({.txt = escapeHtml(options.titl),
                              .w = width - 4 * G::formMargin - picture.x,
                              .WoWr = true,
                              .AuSi = true,
                              .Siz = G::SIZE(26)});
    // A label of 30 with a padding of 10 makes 50, but a drawing with imgh 80 raises the row to
    // 80.
    height_ = std::max(label->height() + 2 * options.padding, picture.y);

    add(drawRectangle(0, 0, width, height_, options.gray ? G::rcGrayBackground : 0xFFFFFF));
    makePosition(add(std::move(label)), picture.x + G::formMargin, options.padding);
    if (options.svg) {
        auto& preview = add<ElemPrev>(*options.svg);
        // The scale comes from the width alone; imgh plays no part in it.
        preview.setScale(picture.x / preview.width());
    }

    // The id and title are copied, since the options need not live until a tap.
    onTap(*this, [this, id = options.ID, title = options.titl] {
        dispatch(ListingsEvents{.type = ListingsEvents::SELECT_PRESSED, .JUSTID = id, .STRING_ID = title});
    });
}

} // namespace tindrel
