#include "runtime/qt/Effects.h"

#include "runtime/core/Arithmetic.h"
#include "runtime/qt/Conversions.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace tindrel {
namespace {

/// A box of any width: the pixels up to `radius` away count in full, the next one on each side in part.
struct Box {
    explicit Box(double blur)
    {
        const double width = std::clamp(blur, 1.0, 255.0);
        radius = toInt((width - 1) / 2);
        weight = static_cast<float>(1 / width);
        rimWeight = static_cast<float>(((width - 1) / 2 - radius) / width);
    }

    int radius;
    float weight;
    float rimWeight;
};

/// Blurs downwards, each byte with those above and below it. Whole rows at a time is what processors do
/// fastest, so the blur across is this one on the turned image.
QImage blurredDown(const QImage& source, const Box& box)
{
    const auto length = static_cast<std::size_t>(source.width() * source.depth() / 8);
    const std::vector<std::uint8_t> outside(length);
    const auto row = [&](int y) {
        return y >= 0 && y < source.height() ? source.constScanLine(y) : outside.data();
    };

    QImage result(source.size(), source.format());
    std::vector<std::uint16_t> sums(length);
    std::vector<std::uint8_t> discarded(length);
    for (int y = -box.radius; y < source.height(); ++y) {
        const std::uint8_t* const above = row(y - box.radius - 1);
        const std::uint8_t* const entering = row(y + box.radius);
        const std::uint8_t* const below = row(y + box.radius + 1);
        std::uint8_t* __restrict const out = y >= 0 ? result.scanLine(y) : discarded.data();
        std::uint16_t* __restrict const sum = sums.data();
        for (std::size_t i = 0; i < length; ++i) {
            sum[i] += entering[i] - above[i];
            out[i] =
                static_cast<std::uint8_t>(sum[i] * box.weight + (above[i] + below[i]) * box.rimWeight + 0.5F);
        }
    }
    return result;
}

QImage blurred(QImage image, double blur, int passes)
{
    const Box box(blur);
    for (const int turn : {90, -90}) {
        for (int pass = 0; pass < passes; ++pass)
            image = blurredDown(image, box);
        image = image.transformed(QTransform().rotate(turn));
    }
    return image;
}

/// The blurred silhouette of the image, or of all around it, in the glow's colour.
QImage haloOf(const QImage& image, const Glow& glow)
{
    QList<QRgb> shades;
    for (int cover = 0; cover <= 255; ++cover) {
        const double share = (glow.inner ? 255 - cover : cover) / 255.0;
        shades.append(toQt(glow.color, std::min(share * glow.strength, 1.0) * glow.alpha).rgba());
    }

    QImage halo = blurred(image.convertToFormat(QImage::Format_Alpha8), glow.blur, glow.quality);
    halo.reinterpretAsFormat(QImage::Format_Indexed8);
    halo.setColorTable(shades);
    return halo.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void addHalo(QImage& image, const Glow& glow, Point offset)
{
    const QImage halo = haloOf(image, glow);
    QPainter painter(&image);
    painter.setCompositionMode(glow.inner ? QPainter::CompositionMode_SourceAtop
                                          : QPainter::CompositionMode_DestinationOver);
    painter.drawImage(roundToInt(offset.x), roundToInt(offset.y), halo);
}

void apply(QImage& image, const DropShadow& shadow)
{
    addHalo(image, {shadow.color, shadow.alpha, shadow.blur, shadow.strength, shadow.quality},
            polar(shadow.distance, shadow.angle));
}

void apply(QImage& image, const Glow& glow)
{
    addHalo(image, glow, {});
}

void apply(QImage& image, const Blur& blur)
{
    image = blurred(image, blur.blur, blur.quality);
}

} // namespace

double reachOf(const Filter& filter)
{
    const auto spread = [](const auto& any) {
        return any.quality * std::ceil(std::max(any.blur - 1, 0.0) / 2);
    };
    const auto* const shadow = std::get_if<DropShadow>(&filter);
    return std::visit(spread, filter) + (shadow ? std::ceil(std::abs(shadow->distance)) : 0);
}

void applyFilter(QImage& image, const Filter& filter)
{
    std::visit([&](const auto& any) { apply(image, any); }, filter);
}

} // namespace tindrel
