/*
 * Builds tiles with a picture over a caption, on a transparent rectangle that gives them their
 * full size.
 */
#include "widgets/GraphicElements/Tiles.h"

#include "graphics/ImageAssets/ImagezNew.h"
#include "graphics/QVFonts/BOX.h"
#include "graphics/SimpleGraphics.h"
#include "runtime/display/Bitmap.h"
#include "shell/Utils/Utilities.h"

namespace tindrel {

HomeButton::HomeButton(std::string_view txt, std::string_view pictureName, double w, double h, double icnsize,
                       double txtsize)
{
    add(drawRectangle(0, 0, w, h, 0, 0));
    auto& picture = add<ImagezNew>(
        pictureObject{.item = pictureName, .size = icnsize, .back = false, .ram = false, .center = true});
    auto& caption = add(BOX::largeIconText(txt, w, txtsize));

    // This is the picture's centre, chosen so that the pair is centred. With h 100, text 20 and
    // icon 40 it is 40: the picture spans 20 to 60, the caption 60 to 80.
    const double middle = (h - caption.textHeight()) / 2;
    makePosition(picture, w / 2, middle);
    caption.setY(middle + icnsize / 2);
}

HomeButtonBitmap::HomeButtonBitmap(std::string_view txt, Picture picture, double w, double h, double icnsize,
                                   double txtsize)
{
    add(drawRectangle(0, 0, w, h, 0, 0));
    // Here the picture alone is centred: with the same h and icon it spans 30 to 70, and the
    // caption starts at 70.
    add<Bitmap>(std::move(picture)).stretchTo({(w - icnsize) / 2, (h - icnsize) / 2, icnsize, icnsize});
    add(BOX::largeIconText(txt, w, txtsize)).setY((h + icnsize) / 2);
}

} // namespace tindrel
