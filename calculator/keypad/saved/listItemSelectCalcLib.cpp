/*
 * Builds one row of the list: the wrapped formula on a coloured face, and an X at the right to
 * delete it. The text is made first, because its height decides that of the row and the place of
 * the X. Face and X are separate children, each with its own tap handler.
 */
#include "calculator/keypad/saved/listItemSelectCalcLib.h"

#include "graphics/QVFonts/BOX.h"
#include "graphics/Signs.h"
#include "graphics/SimpleGraphics.h"
#include "shell/G.h"
#include "shell/MyEvents/MyEvents.h"
#include "shell/Utils/Utilities.h"

namespace tindrel {
namespace {

constexpr Color white = 0xFFFFFF;
constexpr Color deleteRed = 0x990000;

} // namespace

listItemSelectCalcLib::listItemSelectCalcLib(const Options& options)
{
    const double btnsizee = G::SIZE(36);
    const double padding = G::SIZE(5);

    // Escaping comes before `addBr`, so that what `addBr` inserts is not escaped itself. The width
    // leaves room for the X and three paddings: before the text, after it and after the X.
    auto txt = BOX::classicTextMultiLine({.txt = addBr(escapeHtml(longTextFromDatabase(options.titl))),
                                          .w = options.w - btnsizee - G::SIZE(15),
                                          .Siz = G::SIZE(28)});
    height_ = txt->height() + 2 * padding;

    auto& face = add<Container>();
    face.add(drawRectangle(0, 0, options.w, height_, options.gray ? G::rcGrayBackground : white));
    makePosition(face.add(std::move(txt)), padding, padding);
    // Copies both strings, since `options` need not outlive the constructor.
    onTap(face, [this, formula = options.titl, json = options.PRICE] {
        dispatch(ListingsEvents{.type = ListingsEvents::SELECT_PRESSED, .STRING_ID = formula, .TYPE = json});
    });

    auto& btn = add(customSign({.r = btnsizee / 2,
                                .what = "X",
                                .linewidth = G::SIZE(2),
                                .linecolor = noColor,
                                .backcolor = noColor,
                                .forecolor = deleteRed,
                                .center = false}));
    makePosition(btn, options.w - padding - btnsizee, (height_ - btnsizee) / 2);
    onTap(btn, [this, id = options.ID] {
        dispatch(ListingsEvents{.type = ListingsEvents::DELETE_PRESSED, .ID = id});
    });
}

} // namespace tindrel
