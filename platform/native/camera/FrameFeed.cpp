/*
 * Passes video frames through a worker one at a time, with only the newest kept waiting, and gives
 * each picture to the callback.
 */
#include "platform/native/camera/FrameFeed.h"

#include <QImage>

namespace tindrel::native {
namespace {

Picture lyingPicture(const QVideoFrame& frame)
{
    return Picture{frame.toImage().convertToFormat(QImage::Format_RGB32)}.turned(-1);
}

} // namespace

FrameFeed::FrameFeed(Callback<const Picture&> callback) : callback_(std::move(callback))
{
    QObject::connect(&sink_, &QVideoSink::videoFrameChanged, &sink_, [this](const QVideoFrame& frame) {
        newest_ = frame;
        convertNewest();
    });
}

void FrameFeed::convertNewest()
{
    // Validity is checked first, so that the flag is set only when a job follows. If frames 2, 3
    // and 4 arrive during the conversion of 1, only 4 is converted next.
    if (!newest_.isValid() || std::exchange(converting_, true))
        return;
    worker_.run([frame = std::exchange(newest_, {})] { return lyingPicture(frame); },
                [this](const Picture& picture) {
                    converting_ = false;
                    convertNewest();
                    if (picture)
                        callback_(picture);
                });
}

} // namespace tindrel::native
