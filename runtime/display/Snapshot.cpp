#include "runtime/display/Snapshot.h"

#include "runtime/qt/Conversions.h"
#include "runtime/qt/Renderer.h"

namespace tindrel {

Picture snapshot(const DisplayObject& object, const SnapshotOptions& options)
{
    QImage image(options.size.width, options.size.height,
                 options.background ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};

    image.fill(options.background ? toQt(*options.background, 1) : QColor(Qt::transparent));
    const QRect clip = options.clip ? nearestPixels(*options.clip) & image.rect() : image.rect();
    Renderer(Renderer::Target::Snapshot).render(object, options.matrix, image, clip);
    return Picture{std::move(image)};
}

} // namespace tindrel
