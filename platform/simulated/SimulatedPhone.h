#pragma once

#include "platform/simulated/Hardware.h"
#include "platform/simulated/Look.h"
#include "runtime/display/Screen.h"

#include <utility>

namespace tindrel::sim {

struct PhoneOptions {
    PixelSize screen{480, 854};
    std::string os = "Android";
    /// Holds the private storage, "storage", and the user's "documents".
    std::string dataFolder;
    /// Names from `optionalDevices`.
    std::set<std::string, std::less<>> without;
};

/// A phone with a virtual clock, simulated devices and no window. It needs a `Toolkit`. Time passes only
/// where a function says so, and nothing is painted until the pixels are asked for.
class SimulatedPhone final : private Host {
public:
    /// `launch` puts the app on the stage.
    SimulatedPhone(const PhoneOptions& options, const Action& launch);
    ~SimulatedPhone() override;

    /// Runs everything that falls due in that time, each at its own moment.
    void wait(Milliseconds time);
    /// Lets time pass as for an app that is suspended: what fell due meanwhile runs once, at the end.
    void sleep(Milliseconds time);

    void down(Point position);
    void move(Point position);
    void up(Point position);
    /// Takes 50 ms.
    void tap(Point position);
    /// Taps the middle of the topmost such text, if there is one.
    [[nodiscard]] bool tapText(std::string_view text);
    /// An even move in every frame.
    void drag(Point from, Point to, Milliseconds time);
    /// Takes 200 ms.
    void pinch(Point center, double factor);

    void back();
    /// False when no field is being edited.
    [[nodiscard]] bool type(std::string_view text);
    void hideKeyboard();

    /// One sensor update each, in degrees.
    void tilt(double pitch, double roll);
    void heading(double degrees);

    /// False when no camera screen, photo library or file picker is open.
    [[nodiscard]] bool pick(const PickAnswer& answer);

    [[nodiscard]] Look look() { return lookAt(runtime_.stage()); }
    /// What has reached the devices since the last call.
    std::vector<LogEntry> takeLog() { return std::exchange(hardware_.log, {}); }
    /// Brings the pixels up to date, and tells what that took.
    Frame paint() { return screen_.update(); }
    [[nodiscard]] Picture screenshot();

    [[nodiscard]] bool hasQuit() const { return quit_; }
    Hardware& hardware() { return hardware_; }
    Runtime& runtime() { return runtime_; }
    Screen& screen() { return screen_; }

    [[nodiscard]] Milliseconds now() const override { return now_; }

private:
    [[nodiscard]] const SystemInfo& info() const override { return info_; }
    [[nodiscard]] std::chrono::system_clock::time_point wallClock() const override;
    void wake() override {}
    void quit() override;

    /// Calls `step` once a frame with the share of the time that has passed, and last with 1.
    void overTime(Milliseconds time, const std::function<void(double)>& step);

    SystemInfo info_;
    Milliseconds now_{};
    bool quit_ = false;
    Hardware hardware_;
    Devices devices_;
    Runtime runtime_{*this, devices_};
    Screen screen_{runtime_.stage()};
};

} // namespace tindrel::sim
