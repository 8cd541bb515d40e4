#include "runtime/qt/Effects.h"

#include "runtime/core/Arithmetic.h"
#include "runtime/qt/Conversions.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

namespace tindrel {
namespace {

/// A box of any width: the pixels up to `radius` away count in full, the next one on each side in part.
/// It reckons in 16 bits throughout, of which a processor does eight or more at a time.
class Box {
public:
    explicit Box(double blur)
    {
        const double reach = (std::clamp(blur, 1.0, 255.0) - 1) / 2;
        radius = toInt(reach);
        rimShare_ = static_cast<std::uint16_t>(toInt((reach - radius) * 128));
        const double width = 2 * radius + 1 + rimShare_ / 64.0;
        half_ = static_cast<std::uint16_t>(roundToInt(width) / 2);
        reciprocal_ = static_cast<std::uint16_t>(std::min(roundToInt(0x10000 / width), 0xFFFF));
    }

    [[nodiscard]] bool isOnePixel() const { return radius == 0 && rimShare_ == 0; }

    /// Moves the box on by one row, and writes that row's averages. Inlined, it would lose its narrow types.
    [[gnu::noinline]] void stepDown(std::span<std::uint16_t> sums, const std::uint8_t* above,
                                    const std::uint8_t* entering, const std::uint8_t* below,
                                    std::uint8_t* __restrict out) const
    {
        std::uint16_t* __restrict const sum = sums.data();
        const Box box = *this;
        for (std::size_t i = 0; i < sums.size(); ++i) {
            sum[i] += entering[i] - above[i];
            out[i] = box.average(sum[i], above[i] + below[i]);
        }
    }

    int radius;

private:
    [[nodiscard]] std::uint8_t average(std::uint16_t inside, std::uint16_t rims) const
    {
        const auto rimPart = static_cast<std::uint16_t>(rims * rimShare_ + 64);
        const auto total = static_cast<std::uint16_t>(inside + rimPart / 128 + half_);
        const auto mean = static_cast<std::int16_t>(std::uint32_t{total} * reciprocal_ >> 16);
        return static_cast<std::uint8_t>(std::min<std::int16_t>(mean, 255));
    }

    std::uint16_t rimShare_;   ///< in 128ths
    std::uint16_t half_;       ///< of the width, for rounding
    std::uint16_t reciprocal_; ///< of the width, in 65,536ths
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
    if (result.isNull())
        return result;
    std::vector<std::uint16_t> sums(length);
    std::vector<std::uint8_t> discarded(length);
    for (int y = -box.radius; y < source.height(); ++y) {
        std::uint8_t* const out = y >= 0 ? result.scanLine(y) : discarded.data();
        box.stepDown(sums, row(y - box.radius - 1), row(y + box.radius), row(y + box.radius + 1), out);
    }
    return result;
}

/// No image where memory ran out.
QImage blurred(QImage image, double blur, int passes)
{
    const Box box(blur);
    if (box.isOnePixel())
        return image;
    for (const int turn : {90, -90}) {
        for (int pass = 0; pass < passes && !image.isNull(); ++pass)
            image = blurredDown(image, box);
        image = image.transformed(QTransform().rotate(turn));
    }
    return image;
}

/// The glow's premultiplied colour for each value of the blurred silhouette.
std::array<QRgb, 256> shadesOf(const Glow& glow)
{
    std::array<QRgb, 256> shades{};
    for (std::size_t cover = 0; cover < shades.size(); ++cover) {
        const double share = static_cast<double>(glow.inner ? 255 - cover : cover) / 255;
        shades[cover] =
            qPremultiply(toQt(glow.color, std::min(share * glow.strength, 1.0) * glow.alpha).rgba());
    }
    return shades;
}

/// Every channel times `alpha` / 255.
QRgb faded(QRgb pixel, int alpha)
{
    constexpr std::uint64_t lanes = 0x00FF00FF00FF00FF;
    const std::uint64_t spread = (pixel | std::uint64_t{pixel} << 24) & lanes;
    const std::uint64_t product = spread * static_cast<unsigned>(alpha) + 0x0080008000800080;
    const std::uint64_t result = (product + (product >> 8 & lanes)) >> 8 & lanes;
    return static_cast<QRgb>(result | result >> 24);
}

/// Lays the halo under the image or, if it is an inner one, on it. Most pixels of a large object are not
/// touched by its halo, and passing them over makes this several times as fast as QPainter's composition.
bool addHalo(QImage& image, const Glow& glow, Point offset)
{
    const QImage cover = blurred(image.convertToFormat(QImage::Format_Alpha8), glow.blur, glow.quality);
    // The image may share its pixels, and the first row that is changed would then copy them.
    if (cover.isNull() || image.bits() == nullptr)
        return false;
    const auto shades = shadesOf(glow);
    const QPoint shift{roundToInt(offset.x), roundToInt(offset.y)};
    const QRect area = image.rect() & cover.rect().translated(shift);

    for (int y = area.top(); y <= area.bottom(); ++y) {
        const std::uint8_t* const covers = cover.constScanLine(y - shift.y());
        auto* const pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb shade = shades[covers[x - shift.x()]];
            const int alpha = qAlpha(pixels[x]);
            if (shade == 0 || alpha == (glow.inner ? 0 : 255))
                continue;
            pixels[x] = glow.inner ? faded(shade, alpha) + faded(pixels[x], 255 - qAlpha(shade))
                                   : pixels[x] + faded(shade, 255 - alpha);
        }
    }
    return true;
}

bool apply(QImage& image, const DropShadow& shadow)
{
    return addHalo(image, {shadow.color, shadow.alpha, shadow.blur, shadow.strength, shadow.quality},
                   polar(shadow.distance, shadow.angle));
}

bool apply(QImage& image, const Glow& glow)
{
    return addHalo(image, glow, {});
}

bool apply(QImage& image, const Blur& blur)
{
    QImage result = blurred(image, blur.blur, blur.quality);
    if (result.isNull())
        return false;
    image = std::move(result);
    return true;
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

bool applyFilter(QImage& image, const Filter& filter)
{
    // Qt's images tell of a lack of memory by being null; the rows of sums here throw.
    try {
        return std::visit([&](const auto& any) { return apply(image, any); }, filter);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

} // namespace tindrel
