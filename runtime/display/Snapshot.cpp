#include "runtime/display/Snapshot.h"

#include "runtime/qt/Conversions.h"
#include "runtime/qt/Renderer.h"

#include <sys/mman.h>

namespace tindrel {
namespace {

/// A photo's worth of fresh memory is twelve thousand page faults, which take a third as long as encoding it.
/// In huge pages it is two dozen.
void preferHugePages([[maybe_unused]] QImage& image)
{
#ifdef MADV_HUGEPAGE
    constexpr std::size_t hugePage = 2U << 20U;
    void* start = image.bits();
    auto length = static_cast<std::size_t>(image.sizeInBytes());
    if (std::align(hugePage, hugePage, start, length))
        madvise(start, length / hugePage * hugePage, MADV_HUGEPAGE);
#endif
}

} // namespace

Picture snapshot(const DisplayObject& object, const SnapshotOptions& options)
{
    QImage image(options.size.width, options.size.height,
                 options.background ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    preferHugePages(image);

    const QColor background = options.background ? toQt(*options.background, 1) : QColor(Qt::transparent);
    if (options.clip)
        image.fill(background);
    const QRect clip = options.clip ? nearestPixels(*options.clip) & image.rect() : image.rect();
    Renderer(Renderer::Target::Snapshot).render(object, options.matrix, image, clip, background);
    return Picture{std::move(image)};
}

} // namespace tindrel
