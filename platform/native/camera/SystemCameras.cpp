#include "platform/native/camera/SystemCameras.h"

#include "platform/native/camera/CameraFormats.h"
#include "platform/native/camera/FrameFeed.h"
#include "platform/native/linux/FlashLed.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>

#include <algorithm>

namespace tindrel::native {
namespace {

constexpr std::string_view ledOnlyId = "flash-led";

/// What is left of a camera without its picture.
class LedCamera : public Camera {
public:
    explicit LedCamera(std::optional<FlashLed> led) : led_(std::move(led)) {}
    ~LedCamera() override { LedCamera::setTorch(false); }

    void onFrame(Callback<const Picture&> /*callback*/) override {}
    bool hasTorch() override { return led_.has_value(); }

    void setTorch(bool on) override
    {
        if (led_ && std::exchange(lit_, on) != on)
            led_->light(on);
    }

    bool supports(FocusMode /*mode*/) override { return false; }
    void setFocusMode(FocusMode /*mode*/) override {}
    void setFocusPoint(Point /*point*/) override {}

private:
    std::optional<FlashLed> led_;
    bool lit_ = false;
};

/// Starts only when its frames are wanted, so that the torch neither films nor depends on a picture.
class VideoCamera final : public LedCamera {
public:
    VideoCamera(const QCameraDevice& device, const CameraMode& mode, std::optional<FlashLed> led)
        : LedCamera(std::move(led)), camera_(device)
    {
        camera_.setCameraFormat(formatFor(device, mode));
        capture_.setCamera(&camera_);

        // One that another program films with connects, and refuses only as it starts. Qt says so from
        // within `start`, once for each step that fails; the app hears it once, and later.
        QObject::connect(
            &camera_, &QCamera::errorOccurred, &camera_, [this] { std::exchange(failed_, {})(); },
            Qt::QueuedConnection);
    }

    ~VideoCamera() override
    {
        // First, because the frame that is being converted lies in the camera's memory.
        endFrames();
        camera_.stop();
    }

    [[nodiscard]] bool works() const { return camera_.isAvailable() && camera_.error() == QCamera::NoError; }

    void onFrame(Callback<const Picture&> callback) override
    {
        endFrames();
        capture_.setVideoSink(&frames_.emplace(std::move(callback)).sink());
        camera_.start();
    }

    void onFailure(const Callback<>& callback) override { failed_ = callback; }

    bool hasTorch() override
    {
        return LedCamera::hasTorch() || camera_.isTorchModeSupported(QCamera::TorchOn);
    }

    void setTorch(bool on) override
    {
        if (LedCamera::hasTorch()) {
            LedCamera::setTorch(on);
        } else if (hasTorch()) {
            camera_.setActive(on || frames_);
            camera_.setTorchMode(on ? QCamera::TorchOn : QCamera::TorchOff);
        }
    }

    // Qt has one automatic mode, which keeps focusing.
    bool supports(FocusMode /*mode*/) override
    {
        return camera_.isFocusModeSupported(QCamera::FocusModeAuto);
    }
    void setFocusMode(FocusMode /*mode*/) override { camera_.setFocusMode(QCamera::FocusModeAuto); }

    void setFocusPoint(Point point) override
    {
        if (camera_.supportedFeatures().testFlag(QCamera::Feature::CustomFocusPoint))
            camera_.setCustomFocusPoint(uprightPoint(point));
    }

private:
    void endFrames()
    {
        capture_.setVideoSink(nullptr);
        frames_.reset();
    }

    std::optional<FrameFeed> frames_;
    Callback<> failed_;
    QCamera camera_;
    QMediaCaptureSession capture_;
};

} // namespace

std::vector<CameraInfo> SystemCameras::cameras()
{
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    std::vector<CameraInfo> found;
    for (const QCameraDevice& device : devices)
        found.push_back(describe(device, devices.size() == 1));

    // Last, so that it is taken only when no other camera is.
    if (FlashLed::find(sysfs_))
        found.push_back({.id = std::string{ledOnlyId}});
    return found;
}

std::unique_ptr<Camera> SystemCameras::connect(const CameraInfo& camera, const CameraRequest& request)
{
    auto led = camera.position == CameraPosition::Back ? FlashLed::find(sysfs_) : std::nullopt;
    if (camera.id == ledOnlyId)
        return std::make_unique<LedCamera>(std::move(led));

    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    const auto device = std::ranges::find(devices, QByteArray::fromStdString(camera.id), &QCameraDevice::id);
    if (device == devices.end())
        return nullptr;
    auto video = std::make_unique<VideoCamera>(*device, request.previewMode, std::move(led));
    return video->works() ? std::move(video) : nullptr;
}

} // namespace tindrel::native
