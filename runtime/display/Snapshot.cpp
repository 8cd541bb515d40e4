#include "runtime/display/Snapshot.h"

#include "runtime/qt/Conversions.h"
#include "runtime/qt/Renderer.h"

#include <algorithm>
#include <deque>
#include <memory_resource>
#include <new>
#include <optional>
#include <ranges>
#include <span>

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

/// A band of this many pixels at a time is drawn on: about a megabyte, which stays in the cache.
constexpr int bandPixels = 1 << 18;

/// The drawing copies pixels as 32-bit words, which is what a `Picture` holds.
bool hasWordPixels(const QImage& image)
{
    return image.depth() == 32;
}

QRgb* pixelsOf(QImage& image, int y)
{
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

const QRgb* pixelsOf(const QImage& image, int y)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

/// Whether none of the pixels shows anything.
bool isBlank(std::span<const QRgb> pixels)
{
    // Without an early way out, the compiler can look at many pixels at once.
    QRgb any = 0;
    for (const QRgb pixel : pixels)
        any |= pixel;
    return any == 0;
}

/// From the first to one past the last pixel of the row that is not wholly transparent; empty when all are.
std::pair<int, int> paintedPart(const QImage& image, int y)
{
    constexpr std::size_t chunk = 32;
    const std::span row(pixelsOf(image, y), static_cast<std::size_t>(image.width()));
    std::size_t from = 0;
    while (from + chunk <= row.size() && isBlank(row.subspan(from, chunk)))
        from += chunk;
    while (from < row.size() && row[from] == 0)
        ++from;
    std::size_t to = row.size();
    while (to >= from + chunk && isBlank(row.subspan(to - chunk, chunk)))
        to -= chunk;
    while (to > from && row[to - 1] == 0)
        --to;
    return {static_cast<int>(from), static_cast<int>(to)};
}

/// Draws an object over a picture's own pixels, a band of rows at a time, and puts the pixels back when it
/// goes. Each band is drawn twice: onto nothing, which shows where the object paints, and then onto the
/// picture's pixels there.
///
/// What it keeps of the picture grows as it draws. That memory comes from the default memory resource, so
/// that a test can make it run out.
class DrawingOn {
public:
    /// The picture's pixels must be its own, as `QImage::bits` makes them.
    DrawingOn(QImage& picture, const DisplayObject& object, const QRect& area)
        : pixels_(picture.bits()), bytesPerLine_(picture.bytesPerLine()), object_(object), area_(area),
          where_(area.width(), std::max(1, bandPixels / area.width()), QImage::Format_ARGB32_Premultiplied),
          band_(where_.size(), picture.format())
    {
    }
    DrawingOn(const DrawingOn&) = delete;
    DrawingOn& operator=(const DrawingOn&) = delete;

    ~DrawingOn()
    {
        for (const Part& part : parts_)
            std::copy_n(before_->begin() + static_cast<std::ptrdiff_t>(part.at), part.length,
                        ownRow(part.y) + part.x);
    }

    /// Fails for want of memory. What it drew by then is put back all the same.
    [[nodiscard]] bool draw()
    {
        if (where_.isNull() || band_.isNull())
            return false;
        where_.fill(Qt::transparent);
        try {
            before_.emplace();
            for (int top = area_.top(); top <= area_.bottom(); top += band_.height())
                drawBand(top, std::min(band_.height(), area_.bottom() + 1 - top));
        } catch (const std::bad_alloc&) {
            // A part is noted only once the pixels under it are kept, and the picture changes only after
            // that, so every pixel that changed can be put back.
            return false;
        }
        return renderer_.paintedAll();
    }

private:
    /// Pixels of a row of the picture that the drawing may change.
    struct Part {
        int x = 0;
        int y = 0;
        std::size_t length = 0;
        /// Where the picture's own pixels begin in `before_`.
        std::size_t at = 0;
    };

    void drawBand(int top, int rows)
    {
        const Matrix toBand = Matrix{}.translated(fromQt(QPointF(-area_.left(), -top)));
        const QRect clip(0, 0, area_.width(), rows);
        renderer_.renderOver(object_, toBand, where_, clip);
        const std::size_t firstPart = parts_.size();
        for (int y = 0; y < rows; ++y)
            keepPart(top, y);
        renderer_.renderOver(object_, toBand, band_, clip);
        for (auto part = parts_.begin() + static_cast<std::ptrdiff_t>(firstPart); part != parts_.end();
             ++part)
            std::copy_n(pixelsOf(band_, part->y - top) + (part->x - area_.left()), part->length,
                        ownRow(part->y) + part->x);
    }

    /// Keeps the pixels of the picture that row `y` of the band paints on, and lays them under it.
    void keepPart(int top, int y)
    {
        const auto [from, to] = paintedPart(where_, y);
        if (from == to)
            return;
        const Part part{.x = area_.left() + from,
                        .y = top + y,
                        .length = static_cast<std::size_t>(to - from),
                        .at = before_->size()};
        const QRgb* const own = ownRow(part.y) + part.x;
        before_->insert(before_->end(), own, own + part.length);
        std::copy_n(own, part.length, pixelsOf(band_, y) + from);
        // Cleared for the next band: only here can the drawing have left anything.
        std::fill_n(pixelsOf(where_, y) + from, part.length, 0);
        parts_.push_back(part);
    }

    /// Row y of the picture.
    [[nodiscard]] QRgb* ownRow(int y) const
    {
        return reinterpret_cast<QRgb*>(pixels_ + static_cast<qsizetype>(y) * bytesPerLine_);
    }

    uchar* pixels_;
    qsizetype bytesPerLine_;
    const DisplayObject& object_;
    QRect area_;
    QImage where_;
    QImage band_;
    Renderer renderer_{Renderer::Target::Snapshot};
    std::pmr::vector<Part> parts_;
    /// It grows without copying what it holds already. Even an empty one takes memory, so it is made where
    /// running out is caught.
    std::optional<std::pmr::deque<QRgb>> before_;
};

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
    Renderer renderer(Renderer::Target::Snapshot);
    renderer.render(object, options.matrix, image, clip, background);
    return renderer.paintedAll() ? Picture{std::move(image)} : Picture{};
}

void whileDrawnOn(Picture& picture, const DisplayObject& object,
                  const std::function<void(const Picture&)>& use)
{
    if (!picture) {
        use(picture);
        return;
    }
    QImage& image = picture.sharedImage();
    const QRect area = Renderer::reach(object, {}) & image.rect();
    if (area.isEmpty()) {
        use(picture);
        return;
    }
    // Should another image share the pixels, they are copied here, or not at all for want of memory.
    if (!hasWordPixels(image) || image.bits() == nullptr) {
        use({});
        return;
    }
    DrawingOn drawing(image, object, area);
    use(drawing.draw() ? picture : Picture{});
}

} // namespace tindrel
