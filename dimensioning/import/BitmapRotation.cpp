/*
 * Gives the orientations 6, 3 and 8 one, two and three quarter turns; any other value, such as the
 * camera reader's 0, leaves the photo unturned.
 */
#include "dimensioning/import/BitmapRotation.h"

#include "shell/G.h"

namespace tindrel::BitmapRotation {

Picture rotateImage(const Picture& picture)
{
    switch (G::LoadedImageO) {
    case 6:
        return picture.turned(1);
    case 3:
        return picture.turned(2);
    case 8:
        return picture.turned(3);
    default:
        return picture;
    }
}

} // namespace tindrel::BitmapRotation
