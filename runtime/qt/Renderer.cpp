/*
 * Renders a tree of display objects in two passes. Collecting walks it from front to back, narrows
 * each object's clip and takes opaque areas out of the plan's uncovered region, so that what lies
 * behind them is dropped; painting then goes through the resulting list backwards. An object with
 * a filter, a mask that is no plain clip, or a wish to be cached becomes a layer: its content goes
 * through the same two passes into an image of its own, which is then drawn as one. Failures of
 * memory gather in one flag along the way.
 */
#include "runtime/qt/Renderer.h"

#include "runtime/core/Arithmetic.h"
#include "runtime/qt/Conversions.h"
#include "runtime/qt/Effects.h"

#include <QPainter>

#include <algorithm>

namespace tindrel {
namespace {

/// A larger layer is rendered only where it is needed.
constexpr qint64 mostLayerPixels = 6'000'000;

/// A larger object is unlikely to have a twin on the screen.
constexpr qint64 mostSharedPixels = 400'000;

/// A smaller opaque area saves less painting than it costs to keep track of.
constexpr qint64 leastCoveringPixels = 4096;

qint64 pixelCount(const QRect& rect)
{
    // Widened before the product, which could overflow an int.
    return qint64{rect.width()} * rect.height();
}

QImage transparentImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void applyMask(QImage& image, const Path& mask, const Matrix& matrix)
{
    QPainterPath outside = toQt(matrix).map(toQt(mask));
    // The rectangle encloses mask and image with a pixel to spare, so that filling the path covers
    // what lies outside the mask; the composition mode then erases the image there.
    outside.addRect(outside.boundingRect().united(image.rect()).adjusted(-1, -1, 1, 1));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(outside, Qt::black);
}

} // namespace

bool PaintContext::shows(const Rect& area) const
{
    return clip.intersects(touchedPixels(matrix.map(area), 0));
}

void PaintContext::fellShort() const
{
    if (shortOfMemory != nullptr)
        *shortOfMemory = true;
}

void Renderer::render(const DisplayObject& root, const Matrix& matrix, QImage& image, const QRect& clip,
                      const QColor& background) noexcept
{
    Plan plan{.uncovered = clip};
    collect(plan, {.object = &root, .matrix = matrix, .clip = clip});

    QPainter painter(&image);
    noteWhetherActive(painter);
    // The background replaces the old pixels, even where it is translucent, rather than blending
    // with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& bare : plan.uncovered)
        painter.fillRect(bare, background);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    paint(plan, painter);
}

void Renderer::renderOver(const DisplayObject& root, const Matrix& matrix, QImage& image,
                          const QRect& clip) noexcept
{
    Plan plan{.uncovered = clip};
    collect(plan, {.object = &root, .matrix = matrix, .clip = clip});
    QPainter painter(&image);
    noteWhetherActive(painter);
    paint(plan, painter);
}

QRect Renderer::reach(const DisplayObject& object, const Matrix& matrix)
{
    const auto& [bounds, overhang] = object.extent();
    return bounds.isNull() ? QRect() : touchedPixels(matrix.map(bounds), overhang);
}

bool Renderer::keepsLayerOf(const DisplayObject& object)
{
    return object.filter_ || object.cached_ || (object.mask_ && !object.mask_->asRectangle());
}

/// A painter that found no memory to begin paints nothing at all, and says so only here.
void Renderer::noteWhetherActive(const QPainter& painter)
{
    shortOfMemory_ = shortOfMemory_ || !painter.isActive();
}

void Renderer::collect(Plan& plan, Placed placed)
{
    const DisplayObject& object = *placed.object;
    const auto& [bounds, overhang] = object.extent();
    // Objects in front have been collected already, so an empty overlap with the uncovered region
    // means that nothing of this one can show.
    placed.clip &= touchedPixels(placed.matrix.map(bounds), overhang);
    if (bounds.isNull() || !plan.uncovered.intersects(placed.clip))
        return;

    // A rectangular mask can serve as a clip only while its sides stay parallel to the pixel grid.
    // A layer takes nothing out of the uncovered region, so what lies under it is still painted.
    placed.asLayer = keepsLayerOf(object) || (object.mask_ && !placed.matrix.keepsAxes());
    if (placed.asLayer) {
        plan.frontToBack.push_back(placed);
        return;
    }
    if (object.mask_)
        placed.clip &= nearestPixels(placed.matrix.map(*object.mask_->asRectangle()));
    collectContent(plan, placed);
}

void Renderer::collectContent(Plan& plan, Placed placed)
{
    // The clip in the object's own coordinates, to pass over children out of sight cheaply. The
    // margin is added before the mapping, as it counts device pixels.
    const auto children = placed.object->children();
    const Rect view =
        placed.matrix.inverted().map(fromQt(placed.clip).inflated(placed.object->extent().overhang + 2));
    // The last child lies on top, so it comes first.
    for (auto place = children.rbegin(); place != children.rend(); ++place) {
        const DisplayObject& child = **place;
        if (child.visible_ && child.alpha_ > 0 && view.intersects(child.boundsInParent()))
            collect(plan,
                    {&child, child.matrix_.then(placed.matrix), placed.alpha * child.alpha_, placed.clip});
    }
    if (!children.empty())
        return;

    // What is left may be several rectangles, but the painter gets the one around them: a clip 100
    // wide whose left 40 are covered shrinks to 60, while one covered only in its middle stays
    // whole.
    placed.clip = (plan.uncovered & placed.clip).boundingRect();
    if (placed.clip.isEmpty())
        return;
    plan.frontToBack.push_back(placed);

    // A translucent object hides nothing, and the upright box around a turned one would take in
    // corners that it leaves bare.
    if (placed.alpha == 1 && placed.matrix.keepsAxes()) {
        const QRect opaque = coveredPixels(placed.matrix.map(placed.object->opaqueArea())) & placed.clip;
        // An area of 100 by 30 pixels is too small to count, unless it fills the object's whole
        // clip, as nothing behind then shows there.
        if (pixelCount(opaque) >= leastCoveringPixels || opaque == placed.clip)
            plan.uncovered -= opaque;
    }
}

void Renderer::paint(const Plan& plan, QPainter& painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    for (auto placed = plan.frontToBack.rbegin(); placed != plan.frontToBack.rend(); ++placed) {
        // The clip is set in the painter's current coordinates, so the transform that the last
        // object left must go first.
        painter.resetTransform();
        painter.setClipRect(placed->clip);
        painter.setOpacity(placed->alpha);
        if (placed->asLayer)
            paintLayer(*placed, painter);
        else
            placed->object->paint(
                {painter, placed->matrix, placed->clip, target_ == Target::Screen, &shortOfMemory_});
        ++objectsPainted_;
    }
}

void Renderer::paintLayer(const Placed& placed, QPainter& painter)
{
    const DisplayObject& object = *placed.object;
    // Without the translation, a layer still fits after its object has only moved.
    const Matrix linear = placed.matrix.withoutTranslation();
    const QPoint origin = nearestPixels({placed.matrix.tx, placed.matrix.ty}).topLeft();
    const QRect whole = touchedPixels(linear.map(object.bounds()), object.extent().overhang);
    const QRect needed = placed.clip.translated(-origin) & whole;
    if (needed.isEmpty())
        return;

    // A snapshot keeps nothing: it would throw out what the screen needs.
    const bool keep = target_ == Target::Screen && pixelCount(whole) <= mostLayerPixels;
    std::unique_ptr<Layer> temporary;
    // Either the object's own layer, which outlives this call, or one that is gone at its end.
    auto& layer = keep ? object.layer_ : temporary;
    bool fellShort = false;
    if (!layer || layer->matrix != linear) {
        const int reach = toInt(object.extent().overhang);
        // A partial layer needs the filter's reach around it, or its edge would be filtered
        // without its neighbours: with a reach of 10, columns 100 to 200 are rendered from 90 to
        // 210, as far as the object goes.
        const QRect area = keep ? whole : needed.adjusted(-reach, -reach, reach, reach) & whole;
        // The flag is cleared for the while, so that it tells about this layer alone, and is then
        // joined with its earlier state.
        const bool shortBefore = std::exchange(shortOfMemory_, false);
        layer = std::make_unique<Layer>(renderLayer(object, linear, area));
        fellShort = shortOfMemory_;
        shortOfMemory_ = shortOfMemory_ || shortBefore;
    }
    painter.drawImage(origin + layer->area.topLeft(), layer->image);
    // One that lacks a part is drawn again next time, rather than kept.
    if (fellShort)
        layer.reset();
}

Layer Renderer::renderLayer(const DisplayObject& object, const Matrix& matrix, const QRect& area)
{
    QImage image = transparentImage(area.size());
    shortOfMemory_ = shortOfMemory_ || image.isNull();
    // Shifts the area's corner to the image's: one that begins at (-10, -5) is moved by (10, 5).
    const Matrix toImage = matrix.translated(fromQt(-area.topLeft()));
    Plan plan{.uncovered = image.rect()};
    // Not `collect`, which would choose a layer for this object again, without end. Its alpha is
    // left at 1 here, since `paint` applies it when the finished layer is drawn.
    collectContent(plan, {.object = &object, .matrix = toImage, .clip = image.rect()});
    {
        // This painter must end before `applyMask` opens another on the same image.
        QPainter painter(&image);
        noteWhetherActive(painter);
        paint(plan, painter);
    }

    // The mask comes first, so that the filter works on the masked shape and its effect is not cut
    // off.
    if (object.mask_)
        applyMask(image, *object.mask_, toImage);
    if (object.filter_)
        image = filtered(image, *object.filter_);
    ++layersRendered_;
    return {std::move(image), area, matrix};
}

/// Objects that look alike, as the keys of a keypad do, are filtered once and share the result.
QImage Renderer::filtered(const QImage& image, const Filter& filter)
{
    // The filters are compared first, as comparing images may take a look at every pixel.
    const auto twin = std::ranges::find_if(filtered_, [&](const Filtered& earlier) {
        return earlier.filter == filter && earlier.before == image;
    });
    if (twin != filtered_.end())
        return twin->after;

    // The copy shares its pixels until the filter writes to it, so `image` stays as it was, to be
    // returned on failure or kept for comparison.
    QImage result = image;
    if (!applyFilter(result, filter)) {
        // Better the object without its effect than not at all.
        shortOfMemory_ = true;
        return image;
    }
    if (pixelCount(image.rect()) <= mostSharedPixels)
        filtered_.push_back({filter, image, result});
    return result;
}

} // namespace tindrel
