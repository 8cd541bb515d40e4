/*
 * Keeps decoded pixels behind a shared pointer, so copying a picture copies no pixels. Scaling,
 * cropping and turning pass their results through the constructor, which settles the format and
 * leaves the picture empty if it gets no image.
 */
#include "runtime/display/Picture.h"

#include <QImage>

#include <cassert>

namespace tindrel {

Picture::Picture(QImage image)
{
    if (image.isNull())
        return;
    // These two are the formats that are painted without a conversion.
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (!image.isNull()) // else the conversion found no memory
        image_ = std::make_shared<QImage>(std::move(image));
}

PixelSize Picture::size() const
{
    return {image().width(), image().height()};
}

std::uint32_t Picture::pixel(int x, int y) const
{
    return image().valid(x, y) ? image().pixelColor(x, y).rgba() : 0;
}

Picture Picture::scaled(PixelSize size) const
{
    if (!*this)
        return {};
    return Picture{image().scaled(size.width, size.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)};
}

Picture Picture::cropped(int x, int y, PixelSize size) const
{
    return Picture{image().copy(x, y, size.width, size.height)};
}

Picture Picture::turned(int quarterTurns) const
{
    // The remainder keeps its sign: 5 turns give 90 degrees and -1 gives -90. Multiples of 4
    // return a copy that shares the pixels.
    const int degrees = 90 * (quarterTurns % 4);
    return degrees == 0 ? *this : Picture{image().transformed(QTransform().rotate(degrees))};
}

const QImage& Picture::image() const
{
    static const QImage none;
    return image_ ? *image_ : none;
}

QImage& Picture::sharedImage()
{
    assert(image_);
    return *image_;
}

bool operator==(const Picture& a, const Picture& b)
{
    return a.image() == b.image();
}

} // namespace tindrel
