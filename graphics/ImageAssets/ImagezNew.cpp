/*
 * Builds a square from back to front out of an optional dimmed tile, the picture and an optional
 * white frame. All of it is laid out at 256 units a side, then scaled and placed as a whole.
 */
#include "graphics/ImageAssets/ImagezNew.h"

#include "graphics/ImageAssets/ImageClass.h"
#include "graphics/SimpleGraphics.h"
#include "runtime/display/Bitmap.h"

namespace tindrel {
namespace {

// In the picture's own pixels. The frame's outer edge is the edge of the picture.
constexpr double pictureSide = 256;
constexpr double frameWidth = 6;
// A stroke runs half to each side of its path, so a path 3 in from the edge puts the outer edge of
// the 6 wide frame at 0.
constexpr double inset = frameWidth / 2;
constexpr double tileSide = pictureSide - frameWidth;
constexpr double corners = 60;

} // namespace

ImagezNew::ImagezNew(const pictureObject& picture)
{
    auto& square = add<Container>();
    if (picture.back)
        square.add(drawRoundedRectangle(inset, inset, tileSide, tileSide, 0x000000, corners)).setAlpha(0.2);
    square.add<Bitmap>(ImageClass::pictureNamed(picture.item));
    if (picture.ram) {
        square
            .add(drawRoundedRectangleBorderedEmpty(inset, inset, tileSide, tileSide, corners, 0xFFFFFF,
                                                   frameWidth))
            .setAlpha(0.5);
    }

    if (picture.size > 0)
        square.setScale(picture.size / pictureSide);
    if (picture.center)
        square.setPosition({-square.width() / 2, -square.height() / 2});
}

} // namespace tindrel
