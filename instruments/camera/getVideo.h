#pragma once

#include "instruments/camera/CameraConnection.h"
#include "runtime/display/Bitmap.h"

namespace tindrel {

/// The live picture of a back camera, turned upright. It is empty when no camera connects.
class getVideo : public CameraConnection {
public:
    /// Takes the largest frames that have fewer pixels than the limit.
    explicit getVideo(long long pixelLimit);

    /// Centres the picture on the view, at `zoom` times the smallest scale that covers it. That goes on
    /// holding when the frames change their size.
    void cover(const Rect& view, double zoom = 1);

    /// Focuses on what is shown at that point of the stage.
    void setCameraFocus(Point stagePoint);

private:
    struct Framing {
        Rect view;
        double zoom = 1;
    };

    void showFrame(const Picture& frame);
    void setFrameSize(PixelSize size);
    void applyFraming();

    /// In the frames' own coordinates.
    Container& turned_ = add<Container>();
    Bitmap& bitmap = turned_.add<Bitmap>(Picture{}, Bitmap::Sampling::Interpolated);
    /// Stands in until the first frame comes.
    Weak<DisplayObject> blackFrame_;
    PixelSize frameSize_;
    std::optional<Framing> framing_;
};

} // namespace tindrel
