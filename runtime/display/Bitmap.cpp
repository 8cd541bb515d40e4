#include "runtime/display/Bitmap.h"

#include "runtime/core/Arithmetic.h"
#include "runtime/qt/Conversions.h"
#include "runtime/qt/Renderer.h"

#include <QPainter>

#include <cmath>

namespace tindrel {
namespace {

/// A picture that would take more pixels than this on screen is mostly out of sight: no copy is kept.
constexpr double mostFittedPixels = 4e6;

/// Rounds up, but not for a mere rounding error.
int wholePixels(double length)
{
    return std::max(1, toInt(std::ceil(length - 1e-6)));
}

/// The size on screen, along the picture's own axes.
PixelSize shownSize(PixelSize size, const Matrix& matrix)
{
    return {wholePixels(size.width * std::hypot(matrix.a, matrix.b)),
            wholePixels(size.height * std::hypot(matrix.c, matrix.d))};
}

} // namespace

Bitmap::Bitmap(Picture picture, Sampling sampling) : picture_(std::move(picture)), sampling_(sampling) {}

void Bitmap::setPicture(Picture picture)
{
    changeContent([&] {
        picture_ = std::move(picture);
        reduced_ = {};
        fitted_ = {};
    });
}

void Bitmap::stretchTo(const Rect& box)
{
    setPosition(box.topLeft());
    setWidth(box.width);
    setHeight(box.height);
}

void Bitmap::paint(const PaintContext& context) const
{
    const Rect onDevice = context.matrix.map(bounds());
    if (onDevice.width == 0 || onDevice.height == 0)
        return;
    QPainter& painter = context.painter;
    const bool averaged = sampling_ == Sampling::Averaged;

    // A snapshot leaves the fitted copy alone, which the next frame on screen will want again.
    if (averaged && context.onScreen && context.matrix.keepsAxes() &&
        onDevice.width * onDevice.height <= mostFittedPixels) {
        painter.resetTransform();
        const Picture& fitted = fittedFor(context.matrix);
        if (!fitted)
            context.fellShort();
        painter.drawImage(nearestPixels(onDevice).topLeft(), fitted.image());
        return;
    }

    painter.setTransform(toQt(context.matrix));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, sampling_ != Sampling::Nearest);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const Picture& shown = averaged ? reducedFor(context.matrix) : picture_;
    if (!shown && picture_)
        context.fellShort();
    painter.drawImage(toQt(bounds()), shown.image());
    painter.setRenderHint(QPainter::Antialiasing, true);
}

Rect Bitmap::opaqueArea() const
{
    // The rim is left out: on screen it may fall a fraction of a pixel short.
    constexpr double rim = 1;
    const bool opaque =
        picture_.width() > 2 * rim && picture_.height() > 2 * rim && !picture_.image().hasAlphaChannel();
    return opaque ? bounds().inflated(-rim) : Rect{};
}

/// The picture halved for as long as that leaves it no smaller than on screen. Interpolation then skips
/// no pixel, and a zoom needs a new copy only now and then.
const Picture& Bitmap::reducedFor(const Matrix& matrix) const
{
    const PixelSize shown = shownSize(picture_.size(), matrix);
    PixelSize size = picture_.size();
    while (size.width / 2 >= shown.width && size.height / 2 >= shown.height)
        size = {size.width / 2, size.height / 2};

    if (size == picture_.size())
        return picture_;
    if (size != reduced_.size())
        reduced_ = picture_.scaled(size);
    return reduced_;
}

const Picture& Bitmap::fittedFor(const Matrix& matrix) const
{
    const Matrix linear = matrix.withoutTranslation();
    if (linear == Matrix{})
        return picture_;
    if (!fitted_.picture || fitted_.matrix != linear) {
        const Rect box = linear.map(bounds());
        const Picture& source = reducedFor(linear);
        QImage image(wholePixels(box.width), wholePixels(box.height), source.image().format());
        const Matrix toImage = linear.translated({-box.x, -box.y})
                                   .scaled(image.width() / box.width, image.height() / box.height);

        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setTransform(toQt(toImage));
        painter.drawImage(toQt(bounds()), source.image());
        painter.end();
        fitted_ = {Picture{std::move(image)}, linear};
    }
    return fitted_.picture;
}

} // namespace tindrel
