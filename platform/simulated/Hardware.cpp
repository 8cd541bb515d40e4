/*
 * Stands in for the devices of a phone. Each device class holds a reference to one shared
 * Hardware: it reads its answers from there and leaves its traces there, as state or as log
 * entries. Input that comes from the user's side travels the other way, through callbacks that the
 * devices store in Hardware and SimulatedPhone or a test calls later. installDevices puts the
 * classes into Devices, leaving out the optional ones that the phone is to lack, and
 * LogEntry::line turns a log entry into text.
 */
#include "platform/simulated/Hardware.h"

#include "platform/simulated/SimulatedCamera.h"

#include <QLocale>

namespace tindrel::sim {
namespace {

/// A simulated device: an interface of the runtime over the shared hardware.
template <typename Interface>
class Simulated : public Interface {
public:
    explicit Simulated(Hardware& hardware) : hardware(hardware) {}

protected:
    // Not owned: the Hardware has to outlive the device. SimulatedPhone sees to that by declaring
    // its Hardware before its Devices.
    Hardware& hardware;
};

template <typename Update>
class SimulatedSensor final : public Sensor<Update> {
public:
    // Fills the slot in Hardware through which updates are fed in. The slot stays empty on a phone
    // without the sensor, which is why SimulatedPhone tests it before calling.
    explicit SimulatedSensor(std::function<void(const Update&)>& feed)
    {
        feed = [this](const Update& update) { this->publish(update); };
    }

    bool available() override { return true; }
};

struct SimulatedSound final : Simulated<SoundService> {
    using Simulated::Simulated;

    // Books two actions for a sound that exists: `end` reports to `done`, and `playing` is what
    // the caller may cancel to stop the sound early. Stopping cancels `end` too, so `done` is not
    // called for a sound that was cut short.
    Connection play(Owner& owner, std::string_view locator,
                    std::function<void(const SoundEnd&)> done) override
    {
        // A missing file leaves no log entry and does not count as playing. The error goes through
        // the owner instead of being reported from inside this call.
        if (!readFile(locator))
            return owner.after(0ms, [done] { done({"there is no such file"}); });

        // Drops the locator up to its first slash: "a/b/c.mp3" is logged as "b/c.mp3". Without a
        // slash, find gives npos, npos + 1 wraps to 0, and the whole locator is kept.
        hardware.log.push_back({"sound", {{"file", std::string{locator.substr(locator.find('/') + 1)}}}});
        ++hardware.soundsPlaying;
        const Connection end = owner.after(soundLength, [done] { done({}); });
        Connection playing = owner.connect([this, end] {
            end.cancel();
            --hardware.soundsPlaying;
        });
        // A sound that runs its full length is cancelled as well, so that soundsPlaying goes down
        // on this path too. It is booked after `end` for the same moment; if it ran first, it
        // would cancel `end` before `done` was told.
        owner.after(soundLength, [playing] { playing.cancel(); });
        return playing;
    }
};

struct SimulatedNotifications final : Simulated<NotificationService> {
    using Simulated::Simulated;

    bool available() override { return true; }
    void setUp(const Setup& setup) override { hardware.selectNotification = setup.selected; }
    Authorisation authorisation() override { return hardware.notificationStatus; }
    bool canOpenSettings() override { return true; }
    void openSettings() override { ++hardware.notificationSettingsOpened; }

    // Settles the status at once, with no prompt time; the app learns the outcome from
    // authorisation().
    void requestAuthorisation() override
    {
        hardware.notificationStatus = hardware.userGrants ? Authorisation::Authorised : Authorisation::Denied;
    }

    bool schedule(const Notification& notification) override
    {
        // An id is pending at most once: scheduling 7 again replaces the earlier 7.
        cancel(notification.id);
        hardware.pendingNotifications.push_back(notification);
        // Measured on the host's wall clock, which here is virtual, and in fractional
        // milliseconds: a notification one minute ahead logs 60000, and one whose time is past
        // logs a negative number.
        const std::chrono::duration<double, std::milli> wait = notification.fireAt - host().wallClock();
        hardware.log.push_back({"notification",
                                {{"id", static_cast<double>(notification.id)},
                                 {"in_ms", wait.count()},
                                 {"sound", notification.sound},
                                 {"text", notification.body}}});
        return true;
    }

    void cancel(int id) override
    {
        std::erase_if(hardware.pendingNotifications,
                      [id](const Notification& pending) { return pending.id == id; });
    }
};

/// The user takes this long over a prompt.
constexpr Milliseconds promptTime = 300ms;

struct SimulatedPermissions final : Simulated<PermissionService> {
    using Simulated::Simulated;

    bool available() override { return true; }
    PermissionStatus status(Names /*permissions*/) override { return hardware.permissionStatus; }

    // The answer comes after promptTime. userGrants is read at that moment, so a test can still
    // change the user's mind while the prompt is open.
    void request(Names /*permissions*/, const Callback<PermissionStatus>& answer) override
    {
        user.after(promptTime, [this, answer] {
            // Stored before the callback runs, so that a call to status() from inside it sees the
            // new answer.
            hardware.permissionStatus =
                hardware.userGrants ? PermissionStatus::Authorised : PermissionStatus::Denied;
            answer(hardware.permissionStatus);
        });
    }

    Owner user;
};

// Serves as both the camera screen and the photo library.
struct SimulatedPictureSource final : Simulated<PictureSource> {
    using Simulated::Simulated;

    bool available() override { return true; }
    bool permitted() override { return hardware.permissionStatus == PermissionStatus::Authorised; }
    // Only keeps the callback; SimulatedPhone::pick answers it later. The file picker uses the
    // same slot, so a newer request replaces one that is still open.
    void pick(const Callback<const PickAnswer&>& answer) override { hardware.openPicker = answer; }

    void requestPermission(const Callback<bool>& granted) override
    {
        user.after(promptTime, [this, granted] { granted(hardware.userGrants); });
    }

    Owner user;
};

struct SimulatedFilePicker final : Simulated<FilePicker> {
    using Simulated::Simulated;

    // The filter is not applied: whatever the test picks is handed over as it is.
    void pick(const FileFilter& /*filter*/, const Callback<const PickAnswer&>& answer) override
    {
        hardware.openPicker = answer;
    }
};

struct SimulatedShare final : Simulated<ShareService> {
    using Simulated::Simulated;

    bool available() override { return true; }

    void share(std::string_view text, const Picture& picture,
               const Callback<const ShareAnswer&>& answer) override
    {
        // The log entry has only the size of the picture, so the picture itself is kept here for
        // tests to look at. A later share replaces it.
        hardware.sharedPicture = picture;
        hardware.log.push_back({"share",
                                {{"text", std::string{text}},
                                 {"width", static_cast<double>(picture.width())},
                                 {"height", static_cast<double>(picture.height())}}});
        // shareAnswer is read when this runs, not when the app asks to share.
        user.after(0ms, [this, answer] { answer(hardware.shareAnswer); });
    }

    Owner user;
};

struct SimulatedTracker final : Simulated<AnalyticsTracker> {
    using Simulated::Simulated;

    void setParameter(std::string_view name, std::string_view value) override
    {
        // Parameters go to a list of their own, not to the log. Setting a name twice leaves both
        // entries, in the order they were set.
        hardware.analyticsParameters.emplace_back(name, value);
    }

    void sendScreenView(std::string_view screenName) override
    {
        hardware.log.push_back({"screen-view", {{"name", std::string{screenName}}}});
    }

    void sendEvent(std::string_view category, std::string_view action, double /*value*/) override
    {
        hardware.log.push_back(
            {"event", {{"category", std::string{category}}, {"action", std::string{action}}}});
    }
};

struct SimulatedAnalytics final : Simulated<AnalyticsService> {
    using Simulated::Simulated;

    // Trackers for different properties all write to the same log, with nothing to tell them
    // apart.
    std::unique_ptr<AnalyticsTracker> trackerFor(std::string_view /*propertyId*/) override
    {
        return std::make_unique<SimulatedTracker>(hardware);
    }
};

struct SimulatedClipboard final : Simulated<Clipboard> {
    using Simulated::Simulated;

    std::string text() override { return hardware.clipboard; }

    void setText(std::string_view text) override
    {
        // Only text set by the app is logged; a test that assigns hardware.clipboard directly
        // leaves no entry.
        hardware.clipboard = text;
        hardware.log.push_back({"clipboard", {{"text", hardware.clipboard}}});
    }
};

struct SimulatedBrowser final : Simulated<Browser> {
    using Simulated::Simulated;

    void open(std::string_view url) override
    {
        hardware.log.push_back({"browser", {{"url", std::string{url}}}});
    }
};

struct SimulatedScreenSaver final : Simulated<ScreenSaver> {
    using Simulated::Simulated;

    void keepAwake() override { hardware.keptAwake = true; }
};

struct SimulatedKeyboard final : Simulated<SoftKeyboard> {
    using Simulated::Simulated;

    void show() override { hardware.softKeyboardShown = true; }
    void hide() override { hardware.softKeyboardShown = false; }
};

// Numbers get the fewest digits that read back as the same double, and no exponent: 3.0 becomes
// "3" and 0.5 becomes "0.5".
std::string textOf(const LogEntry::Value& value)
{
    if (const auto* const number = std::get_if<double>(&value))
        return QString::number(*number, 'f', QLocale::FloatingPointShortest).toStdString();
    if (const auto* const flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    // Only the string is left by now, so this get cannot throw for a wrong type.
    return std::get<std::string>(value);
}

} // namespace

// Field names are left out, so the order of the fields gives the values their meaning. Blanks
// inside a value are not marked, and an entry without fields, such as "quit", is just its `what`.
std::string LogEntry::line() const
{
    std::string text = what;
    for (const auto& [name, value] : fields)
        text.append(" ").append(textOf(value));
    return text;
}

// Looks up the missing devices once, so changing `without` later does not remove an installed one.
// The torch is different: the camera asks for it on each use.
void installDevices(Devices& devices, Hardware& hardware)
{
    // These six are on every phone; their names do not occur in optionalDevices.
    devices.sound.install<SimulatedSound>(hardware);
    devices.filePicker.install<SimulatedFilePicker>(hardware);
    devices.clipboard.install<SimulatedClipboard>(hardware);
    devices.browser.install<SimulatedBrowser>(hardware);
    devices.screenSaver.install<SimulatedScreenSaver>(hardware);
    devices.softKeyboard.install<SimulatedKeyboard>(hardware);

    if (hardware.has("motion"))
        devices.motion.install<SimulatedSensor<MotionUpdate>>(hardware.tilt);
    if (hardware.has("heading"))
        devices.heading.install<SimulatedSensor<HeadingUpdate>>(hardware.turn);
    if (hardware.has("camera"))
        devices.cameras.install<SimulatedCameras>(hardware);
    if (hardware.has("camera-screen"))
        devices.cameraScreen.install<SimulatedPictureSource>(hardware);
    if (hardware.has("library"))
        devices.photoLibrary.install<SimulatedPictureSource>(hardware);
    if (hardware.has("notifications"))
        devices.notifications.install<SimulatedNotifications>(hardware);
    if (hardware.has("share"))
        devices.share.install<SimulatedShare>(hardware);
    if (hardware.has("analytics"))
        devices.analytics.install<SimulatedAnalytics>(hardware);
    if (hardware.has("permissions"))
        devices.permissions.install<SimulatedPermissions>(hardware);
}

} // namespace tindrel::sim
