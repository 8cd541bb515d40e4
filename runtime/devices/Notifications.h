#pragma once

#include "runtime/core/Owner.h"

#include <string>

namespace tindrel {

struct Notification {
    int id = 0;
    std::chrono::system_clock::time_point fireAt;
    /// The service's own code; 9 rings once.
    int repeat = 0;
    std::string alert;
    std::string title;
    std::string body;
    /// The path of an MP3 among the app's own files, without its extension.
    std::string sound;
    bool vibrate = false;
    /// The lines of the expanded notification.
    std::vector<std::string> inboxLines;
};

/// Local notifications. One that is scheduled fires even after the app has ended.
class NotificationService {
public:
    enum class Authorisation { Authorised, NotDetermined, Denied, Other };

    struct Setup {
        bool showInForeground = false;
        /// Gets the id of a notification that the user has selected.
        Callback<int> selected;
    };

    virtual ~NotificationService() = default;

    [[nodiscard]] virtual bool available() { return false; }
    virtual void setUp(const Setup& /*setup*/) {}

    [[nodiscard]] virtual Authorisation authorisation() { return Authorisation::Authorised; }
    virtual void requestAuthorisation() {}
    virtual void registerApp() {}
    [[nodiscard]] virtual bool canOpenSettings() { return false; }
    virtual void openSettings() {}

    /// Takes the place of a pending notification with the same id. Tells whether the service took it.
    [[nodiscard]] virtual bool schedule(const Notification& /*notification*/) { return false; }
    virtual void cancel(int /*id*/) {}
};

} // namespace tindrel
