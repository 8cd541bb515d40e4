/*
 * Draws one project as a row with a thumbnail, a title and three signs. Taps on the row or on a
 * sign leave it as `ListingsEvents` with the project's id, and the list decides what follows.
 * `Projects::keyOf` supplies both the row's name and the key of its thumbnail in
 * `Main::imageCache`.
 */
#include "dimensioning/list/listItemSelectImageDimensions.h"

#include "dimensioning/storage/Projects.h"
#include "graphics/QVFonts/BOX.h"
#include "graphics/Signs.h"
#include "graphics/SimpleGraphics.h"
#include "runtime/display/Bitmap.h"
#include "shell/G.h"
#include "shell/Main.h"
#include "shell/Utils/Utilities.h"

namespace tindrel {

listItemSelectImageDimensions::listItemSelectImageDimensions(int id, std::string_view description) : id_(id)
{
    const double side = G::ImgDimWSized;
    setName(Projects::keyOf(id));
    add(drawRectangle(0, 0, G::M.PROJW, side, 0xFFFFFF));
    addThumbnail();

    // The description is escaped so that a `<` in it shows as a character and is not read as
    // markup.
    auto& title = add(BOX::classicTextMultiLine(
        {.txt = escapeHtml(description), .w = G::M.PROJW - 2 * G::formMargin - side, .Siz = G::SIZE(24)}));
    title.setX(G::formMargin + side);
    // A long title may be taller than the thumbnail: with a side of 200, a title of 150 gives 200
    // and one of 260 gives 260.
    height_ = std::max(side, title.height());

    addSign("share", 0x009900, 3, ListingsEvents::SHARE_PRESSED);
    addSign("pen", 0x0088FF, 2, ListingsEvents::EDIT_PRESSED);
    addSign("trashcan", 0x990000, 1, ListingsEvents::DELETE_PRESSED);
    add(drawLine(0, side - G::SIZE(1), G::M.PROJW, side - G::SIZE(1), 0x000000, G::SIZE(1)));
    reportTaps(*this, ListingsEvents::EDIT_PRESSED);
}

void listItemSelectImageDimensions::addThumbnail()
{
    // A picture that is not in the cache is not loaded from here; the row then keeps its plain
    // background in that place.
    const auto cached = Main::imageCache.find(Projects::keyOf(id_));
    if (cached == Main::imageCache.end())
        return;
    auto& thumbnail = add<Bitmap>(cached->second);
    thumbnail.setWidth(G::ImgDimWSized);
    thumbnail.setHeight(G::ImgDimWSized);
}

void listItemSelectImageDimensions::addSign(std::string_view glyph, Color color, int place,
                                            ListingsEvents::Type type)
{
    const double side = G::SIZE(64);
    auto& sign = add(customSign({.r = side / 2,
                                 .what = glyph,
                                 .linewidth = G::SIZE(2),
                                 .linecolor = noColor,
                                 .backcolor = noColor,
                                 .forecolor = color,
                                 .center = false}));
    sign.setName(std::string{glyph});
    sign.setCached(true);
    // Places count from the right edge: with a width of 640, a margin of 10 and signs of 64,
    // places 1, 2 and 3 start at 566, 492 and 418.
    makePosition(sign, G::M.PROJW - place * (G::formMargin + side), G::ImgDimWSized - side);
    reportTaps(sign, type);
}

void listItemSelectImageDimensions::reportTaps(DisplayObject& target, ListingsEvents::Type type)
{
    onTap(target, [this, type] { dispatch(ListingsEvents{.type = type, .ID = id_}); });
}

} // namespace tindrel
