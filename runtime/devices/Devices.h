#pragma once

#include "runtime/Runtime.h"
#include "runtime/devices/Camera.h"
#include "runtime/devices/Notifications.h"
#include "runtime/devices/Permissions.h"
#include "runtime/devices/Pickers.h"
#include "runtime/devices/Sensors.h"
#include "runtime/devices/Services.h"

namespace tindrel {

/// Always holds a device. Each interface behaves, by itself, as that device does where it is absent, so
/// a platform only puts in what it has.
template <typename Interface>
class Device {
public:
    template <std::derived_from<Interface> Actual, typename... Arguments>
    Actual& install(Arguments&&... arguments)
    {
        device_ = std::make_unique<Actual>(std::forward<Arguments>(arguments)...);
        return static_cast<Actual&>(*device_);
    }

    Interface* operator->() const { return device_.get(); }
    Interface& operator*() const { return *device_; }

private:
    std::unique_ptr<Interface> device_ = std::make_unique<Interface>();
};

/// What a phone offers an app: `devices().clipboard->setText("42")`. They outlive the runtime.
struct Devices {
    Device<MotionSensor> motion;
    Device<HeadingSensor> heading;
    Device<CameraService> cameras;
    Device<SoundService> sound;
    Device<NotificationService> notifications;
    Device<PermissionService> permissions;
    Device<ShareService> share;
    Device<PictureSource> cameraScreen;
    Device<PictureSource> photoLibrary;
    Device<FilePicker> filePicker;
    Device<AnalyticsService> analytics;
    Device<ImageEncoder> imageEncoder;
    Device<Clipboard> clipboard;
    Device<Browser> browser;
    Device<ScreenSaver> screenSaver;
    Device<SoftKeyboard> softKeyboard;
};

} // namespace tindrel
