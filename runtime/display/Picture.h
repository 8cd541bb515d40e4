#pragma once

#include "runtime/display/Paint.h"

#include <cstdint>
#include <memory>

class QImage;

namespace tindrel {

/// Decoded pixels, 32 bits each. Copies share them, and they never change but while `whileDrawnOn` draws on
/// them, which every copy then shows.
class Picture {
public:
    /// No picture at all: it has no size and tests as false.
    Picture() = default;
    explicit Picture(QImage image);

    explicit operator bool() const { return image_ != nullptr; }

    [[nodiscard]] PixelSize size() const;
    [[nodiscard]] int width() const { return size().width; }
    [[nodiscard]] int height() const { return size().height; }

    /// 0xAARRGGBB; transparent outside the picture.
    [[nodiscard]] std::uint32_t pixel(int x, int y) const;

    /// Averages areas when it shrinks and interpolates when it enlarges.
    [[nodiscard]] Picture scaled(PixelSize size) const;
    [[nodiscard]] Picture cropped(int x, int y, PixelSize size) const;
    /// Turns clockwise, without loss.
    [[nodiscard]] Picture turned(int quarterTurns) const;

    /// The pixels themselves, for the runtime and the platform.
    [[nodiscard]] const QImage& image() const;
    /// The same pixels, to be changed in place by the runtime: the change shows in every copy of the picture.
    /// Only a picture that is there has them.
    [[nodiscard]] QImage& sharedImage();

    /// Whether both have the same pixels.
    friend bool operator==(const Picture& a, const Picture& b);

private:
    std::shared_ptr<QImage> image_;
};

} // namespace tindrel
