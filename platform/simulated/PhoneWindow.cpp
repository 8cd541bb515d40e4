/*
 * Runs a simulated phone against the real clock in a Qt window. A timer passes the elapsed time to
 * the phone, repeats the pose set with the keys, and presents the result. Lines from the terminal
 * arrive through the same event loop, so they are handled between ticks and not during one.
 */
#include "platform/simulated/PhoneWindow.h"

#include "platform/native/window/AppWindow.h"
#include "runtime/input/Keyboard.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QSocketNotifier>
#include <QTimer>

#include <unistd.h>

#include <cmath>

namespace tindrel::sim {
namespace {

class PhoneWindow final : public native::AppWindow {
public:
    explicit PhoneWindow(SimulatedPhone& phone) : AppWindow(phone.runtime(), phone.screen()), phone_(phone)
    {
        setTitle("Simulated phone");
        clock_.start();
        ticks_.setTimerType(Qt::PreciseTimer);
        ticks_.callOnTimeout([this] { tick(); });
        ticks_.start(16ms);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // While a field is being edited, the arrows, comma and period belong to the text.
        // Otherwise steer gets the key first, and keys it does not know go on to AppWindow.
        if (phone_.runtime().keyboard().edited() || !steer(event->key()))
            AppWindow::keyPressEvent(event);
    }

private:
    struct Pose {
        double pitch = 0;
        double roll = 0;
        double heading = 0;
    };

    bool steer(int key)
    {
        // A turn to the left adds 355 instead of taking 5 away, so that fmod never sees a negative
        // heading: 0 becomes 355, and 5 becomes 360 and then 0.
        constexpr std::pair<int, Pose> steps[]{
            {Qt::Key_Up, {.pitch = 1}},       {Qt::Key_Down, {.pitch = -1}},
            {Qt::Key_Right, {.roll = 1}},     {Qt::Key_Left, {.roll = -1}},
            {Qt::Key_Period, {.heading = 5}}, {Qt::Key_Comma, {.heading = 355}}};
        const auto* const step = std::ranges::find(steps, key, &std::pair<int, Pose>::first);
        if (step == std::end(steps))
            return false;

        const auto [pitch, roll, heading] = pose_.value_or(Pose{});
        pose_ = {std::clamp(pitch + step->second.pitch, -90.0, 90.0),
                 std::clamp(roll + step->second.roll, -90.0, 90.0),
                 std::fmod(heading + step->second.heading, 360)};
        return true;
    }

    void tick()
    {
        // Passes the time really elapsed since the last tick, not a fixed 16 ms, so a late tick
        // does not make the phone run slow.
        phone_.wait(Milliseconds{clock_.restart()});
        // Until a key has moved the phone, the sensors are the script's.
        if (pose_) {
            phone_.tilt(pose_->pitch, pose_->roll);
            phone_.heading(pose_->heading);
        }
        present();
        update(); // a screenshot may have taken the news of what changed
        if (phone_.hasQuit())
            QGuiApplication::exit(0);
    }

    SimulatedPhone& phone_;
    std::optional<Pose> pose_;
    QElapsedTimer clock_;
    QTimer ticks_;
};

} // namespace

void showInWindow(SimulatedPhone& phone, const std::function<void(std::string_view)>& onLine)
{
    QSocketNotifier terminal(STDIN_FILENO, QSocketNotifier::Read);
    // `line` lives in the closure and collects characters from one activation to the next. One
    // character is read at a time, since the notifier fires again while input remains.
    QObject::connect(&terminal, &QSocketNotifier::activated, [&, line = std::string{}]() mutable {
        char c = 0;
        if (read(STDIN_FILENO, &c, 1) != 1)
            terminal.setEnabled(false);
        else if (c == '\n')
            onLine(std::exchange(line, {}));
        else
            line += c;
    });

    PhoneWindow window(phone);
    window.open();
    QGuiApplication::exec();
}

} // namespace tindrel::sim
