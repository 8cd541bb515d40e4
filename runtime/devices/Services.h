#pragma once

#include "runtime/display/Picture.h"
#include "runtime/files/Files.h"

namespace tindrel {

struct SoundEnd {
    /// Why the sound could not be loaded; nothing when it has played to its end.
    std::optional<std::string> error;
};

class SoundService {
public:
    virtual ~SoundService() = default;

    /// Loads the sound and plays it once at full volume. `done` comes as a later event. When the
    /// connection ends before that, the sound stops or never starts, and `done` does not come.
    virtual Connection play(Owner& owner, std::string_view /*locator*/,
                            std::function<void(const SoundEnd&)> done)
    {
        return owner.after(0ms, [done = std::move(done)] { done({"there is no sound service"}); });
    }
};

struct ShareAnswer {
    enum class Outcome { Completed, Cancelled, Failed };

    Outcome outcome = Outcome::Failed;
    std::string error;
};

class ShareService {
public:
    virtual ~ShareService() = default;

    [[nodiscard]] virtual bool available() { return false; }

    /// Opens the share sheet, and answers exactly once: perhaps before it returns.
    virtual void share(std::string_view /*text*/, const Picture& /*picture*/,
                       const Callback<const ShareAnswer&>& answer)
    {
        answer({});
    }
};

class AnalyticsTracker {
public:
    virtual ~AnalyticsTracker() = default;

    /// The parameter goes out with every later report.
    virtual void setParameter(std::string_view name, std::string_view value) = 0;
    virtual void sendScreenView(std::string_view screenName) = 0;
    virtual void sendEvent(std::string_view category, std::string_view action, double value) = 0;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// Null where there is no such service.
    [[nodiscard]] virtual std::unique_ptr<AnalyticsTracker> trackerFor(std::string_view /*propertyId*/)
    {
        return nullptr;
    }
};

/// A JPEG encoder of the device's own, which may be faster than `encodeJpeg`. It is called from worker
/// threads, for several pictures at once.
class ImageEncoder {
public:
    virtual ~ImageEncoder() = default;

    [[nodiscard]] virtual bool available() { return false; }
    /// The quality runs from 0 to 1.
    [[nodiscard]] virtual std::optional<Bytes> encode(const Picture& /*picture*/, double /*quality*/)
    {
        return {};
    }
};

class Clipboard {
public:
    virtual ~Clipboard() = default;

    [[nodiscard]] virtual std::string text() { return {}; }
    virtual void setText(std::string_view /*text*/) {}
};

class Browser {
public:
    virtual ~Browser() = default;

    virtual void open(std::string_view /*url*/) {}
};

class ScreenSaver {
public:
    virtual ~ScreenSaver() = default;

    /// Keeps the screen awake for as long as the app runs.
    virtual void keepAwake() {}
};

class SoftKeyboard {
public:
    virtual ~SoftKeyboard() = default;

    virtual void show() {}
    virtual void hide() {}
};

} // namespace tindrel
