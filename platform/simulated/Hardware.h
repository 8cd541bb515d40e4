#pragma once

#include "runtime/devices/Devices.h"

#include <set>
#include <variant>

namespace tindrel::sim {

/// Something that reached a device.
struct LogEntry {
    using Value = std::variant<bool, double, std::string>;

    std::string what;
    std::vector<std::pair<std::string, Value>> fields;

    /// `what` and the values, with blanks between them: "torch true", "screen-view karvo".
    [[nodiscard]] std::string line() const;
};

/// The names of the devices that a phone can be without.
inline constexpr std::string_view optionalDevices[]{"motion",        "heading",    "camera",        "torch",
                                                    "camera-screen", "library",    "notifications", "share",
                                                    "analytics",     "permissions"};

/// The world around the simulated devices: how they answer, and what state the app has left them in.
struct Hardware {
    // How they answer; a test may change this at any time.

    std::set<std::string, std::less<>> without;
    PermissionStatus permissionStatus = PermissionStatus::Authorised;
    /// The user's answer whenever the app asks for a permission.
    bool userGrants = true;
    NotificationService::Authorisation notificationStatus = NotificationService::Authorisation::Authorised;
    ShareAnswer shareAnswer{ShareAnswer::Outcome::Completed};
    /// What the camera sees, upright; a test card when there is no picture.
    Picture cameraView;
    std::string clipboard;

    // What the app has done.

    std::vector<LogEntry> log;
    int camerasConnected = 0;
    bool torchLit = false;
    int soundsPlaying = 0;
    bool keptAwake = false;
    bool softKeyboardShown = false;
    int notificationSettingsOpened = 0;
    std::vector<Notification> pendingNotifications;
    std::vector<std::pair<std::string, std::string>> analyticsParameters;
    Picture sharedPicture;

    // The user's side of the devices.

    std::function<void(const MotionUpdate&)> tilt;
    std::function<void(const HeadingUpdate&)> turn;
    Callback<int> selectNotification;
    /// Answers the camera screen, photo library or file picker that is open.
    std::optional<Callback<const PickAnswer&>> openPicker;

    [[nodiscard]] bool has(std::string_view device) const { return !without.contains(device); }
};

/// Every simulated sound is this long.
inline constexpr Milliseconds soundLength = 3s;

void installDevices(Devices& devices, Hardware& hardware);

} // namespace tindrel::sim
