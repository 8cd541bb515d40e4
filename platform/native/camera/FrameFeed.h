#pragma once

#include "platform/native/Worker.h"
#include "runtime/core/Owner.h"
#include "runtime/display/Picture.h"

#include <QVideoFrame>
#include <QVideoSink>

namespace tindrel::native {

/// Turns the upright frames that reach its sink into pictures that lie as a phone's sensor does. That is
/// done on another thread, and frames that come faster than it are skipped.
class FrameFeed {
public:
    explicit FrameFeed(Callback<const Picture&> callback);

    QVideoSink& sink() { return sink_; }

private:
    void convertNewest();

    Callback<const Picture&> callback_;
    QVideoFrame newest_;
    bool converting_ = false;
    QVideoSink sink_;
    Worker worker_;
};

/// A frame's size, and a point from 0 to 1 in it, between the feed's pictures and the upright frames.
constexpr PixelSize lyingSize(QSize upright)
{
    return {upright.height(), upright.width()};
}

constexpr QPointF uprightPoint(Point lying)
{
    return {1 - lying.y, lying.x};
}

} // namespace tindrel::native
