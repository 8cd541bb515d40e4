/*
 * Scales a picture to cover the thumbnail's frame, then centres it so that the longer side loses
 * equally at both ends.
 */
#include "dimensioning/storage/Thumbnail.h"

#include "runtime/core/Arithmetic.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Snapshot.h"
#include "shell/G.h"

#include <algorithm>

namespace tindrel {

Picture thumbnailOf(const Picture& picture)
{
    if (!picture)
        return {};

    const double width = picture.width();
    const double height = picture.height();
    // The larger ratio leaves no bare edge: 400 by 200 into 100 by 100 gives 0.5, then a shift of
    // -50.
    const double scale = std::max(G::ImgDimW / width, G::ImgDimH / height);
    const double cutOff = roundHalfUp(std::abs(width - height) * scale / 2);
    const Point shift = width > height ? Point{-cutOff, 0} : Point{0, -cutOff};
    return snapshot(Bitmap(picture),
                    {.size = {G::ImgDimW, G::ImgDimH}, .matrix = Matrix{}.scaled(scale).translated(shift)});
}

} // namespace tindrel
