#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Picture.h"

namespace tindrel {

/// Shows a picture at its own size, with its top-left corner on the origin.
class Bitmap : public DisplayObject {
public:
    enum class Sampling {
        /// Smooth at any scale: shown from an area-averaged copy near the size on screen, which is kept.
        Averaged,
        /// Turned, scaled and interpolated in one pass: for pictures that change with every frame.
        Interpolated,
        /// In one pass and without smoothing.
        Nearest,
    };

    explicit Bitmap(Picture picture = {}, Sampling sampling = Sampling::Averaged);

    [[nodiscard]] const Picture& picture() const { return picture_; }
    void setPicture(Picture picture);

    /// Places and scales it so that it fills that box of its parent.
    void stretchTo(const Rect& box);

protected:
    [[nodiscard]] Rect measure() const override { return Rect::of(picture_.size()); }
    [[nodiscard]] bool contains(Point point) const override { return bounds().contains(point); }
    void paint(const PaintContext& context) const override;
    [[nodiscard]] Rect opaqueArea() const override;

private:
    /// The picture exactly as it lies on the screen, for one scale and quarter turn.
    struct FittedCopy {
        Picture picture;
        Matrix matrix;
    };

    [[nodiscard]] const Picture& reducedFor(const Matrix& matrix) const;
    [[nodiscard]] const Picture& fittedFor(const Matrix& matrix) const;

    Picture picture_;
    Sampling sampling_;
    mutable Picture reduced_;
    mutable FittedCopy fitted_;
};

} // namespace tindrel
