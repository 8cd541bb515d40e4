/*
 * Translates between Qt's camera formats and the app's camera modes. `describe` lists the sizes a
 * camera offers, and `formatFor` later turns a chosen mode back into a format. Both leave out
 * formats with an invalid pixel format and swap width and height through `lyingSize`, so a size
 * listed by one is found again by the other.
 */
#include "platform/native/camera/CameraFormats.h"

#include "platform/native/camera/FrameFeed.h"

#include <algorithm>
#include <tuple>

namespace tindrel::native {
namespace {

QList<QCameraFormat> readableFormats(const QCameraDevice& device)
{
    QList<QCameraFormat> formats = device.videoFormats();
    formats.removeIf(
        [](const auto& format) { return format.pixelFormat() == QVideoFrameFormat::Format_Invalid; });
    return formats;
}

long long pixelCount(PixelSize size)
{
    // Widened before the multiplication, which could overflow an int.
    return static_cast<long long>(size.width) * size.height;
}

} // namespace

CameraInfo describe(const QCameraDevice& device, bool alone)
{
    std::vector<CameraMode> modes;
    for (const QCameraFormat& format : readableFormats(device)) {
        const PixelSize size = lyingSize(format.resolution());
        // Formats that differ only in frame rate or pixel layout become one mode. An upright 1080
        // by 1920 is listed as "1920x1080".
        if (std::ranges::find(modes, size, &CameraMode::size) == modes.end())
            modes.push_back({std::to_string(size.width) + "x" + std::to_string(size.height), size});
    }

    // A computer's cameras do not say where they look.
    const bool front = device.position() == QCameraDevice::FrontFace && !alone;
    return {.id = device.id().toStdString(),
            .position = front ? CameraPosition::Front : CameraPosition::Back,
            .cameraModes = modes,
            .previewModes = modes};
}

QCameraFormat formatFor(const QCameraDevice& device, const CameraMode& mode)
{
    const auto drawbacks = [&](const QCameraFormat& format) {
        const PixelSize size = lyingSize(format.resolution());
        // Compared from left to right. The second item separates sizes with equal pixel counts,
        // such as 1920x1080 and 1080x1920; the negated rate lets 60 frames win over 30.
        return std::tuple{std::abs(pixelCount(size) - pixelCount(mode.size)), size != mode.size,
                          -format.maxFrameRate()};
    };
    const QList<QCameraFormat> formats = readableFormats(device);
    // `min` must not be given an empty list.
    return formats.isEmpty() ? QCameraFormat{} : std::ranges::min(formats, {}, drawbacks);
}

} // namespace tindrel::native
