/*
 * Loads an instrument's picture by name and stretches it to its declared size, whatever the file's
 * resolution.
 */
#include "instruments/Artwork.h"

#include "runtime/files/PictureFiles.h"
#include "shell/Utils/Texts.h"

namespace tindrel {

std::unique_ptr<Bitmap> drawArtwork(const Artwork& artwork)
{
    auto bitmap = std::make_unique<Bitmap>(readPicture(concat("app:/instruments/", artwork.name, ".png")));
    bitmap->setWidth(artwork.width);
    bitmap->setHeight(artwork.height);
    return bitmap;
}

std::unique_ptr<Bitmap> drawCentredArtwork(const Artwork& artwork)
{
    auto bitmap = drawArtwork(artwork);
    // A picture of 140 by 140 goes to (-70, -70).
    bitmap->setPosition({-artwork.width / 2, -artwork.height / 2});
    return bitmap;
}

} // namespace tindrel
